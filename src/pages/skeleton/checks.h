#pragma once
// The checks that many pages share, as data: a page keeps its own messages and
// order, the rule is written once.

#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>

#include "core/box_prompts.h"

namespace tavro {

class Desktop;

// A whole number in a box; a blank box is 0.
int numberIn(const QLineEdit *box);
bool isBlank(const QLineEdit *box);
// The days of February in a year, by the Gregorian rule.
int februaryDays(int year);

// A date typed into three boxes.
struct DateBoxes {
    QLineEdit *month = nullptr, *day = nullptr, *year = nullptr;
};

// The messages of a date's checks; they run in this order: month given, month in
// range, day given, day in range, year given, year not after this year, year not
// before 1800, February's days, the thirty-day months.
struct DateMessages {
    QString noMonth, monthRange, noDay, dayRange, noYear;
    QString yearAfterPrefix; // followed by the current year and "."
    QString yearBefore;
};

// The first failing date check: its message and the box to put the focus in;
// an empty message when the date passes.
struct CheckFailure {
    QString message;
    QWidget *focus = nullptr;
};
CheckFailure checkDate(const DateBoxes &date, const DateMessages &messages, int currentYear);

// The messages of a date of first publication, as the publication page gives them.
extern const DateMessages kPublishedDate;

// Citizenship OR domicile: two country boxes of which exactly one is used. A box
// not in use shows this word until the person writes over it or empties it.
inline const QString kCountryPlaceholder = QString::fromUtf8(prompt::kCountry);

// The messages of the country check, in the words of each page.
struct CountryMessages {
    QString onlyOne;   // both boxes hold a country
    QString enterOne;  // only placeholders, or a placeholder and an empty box
    QString chooseOne; // both boxes empty
};
// The author pages' words.
extern const CountryMessages kAuthorCountries;

// The first failing country rule, with the focus in the citizenship box. Blank
// means empty after trimming; the placeholder must stand exactly as written. One
// country beside the placeholder or an empty box passes.
CheckFailure checkCountries(QLineEdit *citizen, QLineEdit *domicile, const CountryMessages &messages);

// Fills the two country boxes from stored values: a value counts when it is
// neither empty nor the placeholder. With neither, both boxes show the
// placeholder; otherwise each shows its value (from its beginning) or stays empty.
void showCountries(QLineEdit *citizenBox, QLineEdit *domicileBox, const std::string &citizenship,
                   const std::string &domicile);

} // namespace tavro
