// The citizenship-or-domicile rule that the author, serial-group and mask-work
// owner pages all run: which pair of boxes fails with which message, and how a
// stored pair comes back into the boxes.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "pages/skeleton/checks.h"

namespace tavro {
namespace {

const CountryMessages messages{"only one", "enter one", "choose one"};

TEST(CountryBoxes, EachPairOfBoxesFailsWithItsMessage)
{
    struct Case {
        QString citizen, domicile, message;
    };
    const Case cases[] = {
        {"Country", "Country", "enter one"},
        {"France", "Spain", "only one"},
        {"", "  ", "choose one"},
        {"", "Country", "enter one"},
        {"Country", " ", "enter one"},
        {"France", "Country", ""},
        {"Country", "Spain", ""},
        {"France", "", ""},
        {"", "Spain", ""},
        {"country", "Country", ""}, // only the exact word is the placeholder
    };
    QLineEdit citizen, domicile;
    for (const Case &c : cases) {
        citizen.setText(c.citizen);
        domicile.setText(c.domicile);
        CheckFailure failure = checkCountries(&citizen, &domicile, messages);
        EXPECT_EQ(failure.message, c.message) << c.citizen.toStdString() << " / " << c.domicile.toStdString();
        EXPECT_EQ(failure.focus, &citizen);
    }
}

TEST(CountryBoxes, StoredCountriesComeBackWithThePlaceholderOnlyWhenNoneIsGiven)
{
    struct Case {
        std::string citizen, domicile;
        QString shownCitizen, shownDomicile;
    };
    const Case cases[] = {
        {"", "", "Country", "Country"},
        {"Country", "", "Country", "Country"},
        {"France", "Country", "France", ""},
        {"", "Spain", "", "Spain"},
        {"France", "Spain", "France", "Spain"},
    };
    QLineEdit citizen, domicile;
    for (const Case &c : cases) {
        citizen.setText("left over");
        domicile.setText("left over");
        showCountries(&citizen, &domicile, c.citizen, c.domicile);
        EXPECT_EQ(citizen.text(), c.shownCitizen) << c.citizen << " / " << c.domicile;
        EXPECT_EQ(domicile.text(), c.shownDomicile) << c.citizen << " / " << c.domicile;
    }
}

} // namespace
} // namespace tavro
