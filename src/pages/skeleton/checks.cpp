/*
 * Holds the date and country rules that pages share, together with two ready sets of messages. The
 * checks read the boxes as they stand and return the first failure, leaving the page to show the
 * message and move the focus. Only showCountries() writes to the boxes.
 */
#include "checks.h"

#include <algorithm>

namespace tavro {

// Filled by position, so the order must match the fields of DateMessages.
const DateMessages kPublishedDate{
    "You must enter a Published Date Month.",
    "Published Date Month must be between months 1 and 12.",
    "You must enter a Published Date Day.",
    "Published Date Day must be between days 1 and 31.",
    "You must enter a Published Date Year.",
    "Published Date Year must not be greater than the current year of ",
    "Published Date Year must not be less than the year 1800."};

int numberIn(const QLineEdit *box)
{
    bool ok = false;
    long long value = box->text().trimmed().toLongLong(&ok);
    // Text that is not a whole number also gives 0, just as a blank box does.
    if (!ok)
        return 0;
    // Clamping first keeps a very long number from wrapping round into a plausible value.
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

bool isBlank(const QLineEdit *box) { return box->text().trimmed().isEmpty(); }

int februaryDays(int year)
{
    auto y = static_cast<std::int16_t>(year);
    if (y % 4 != 0)
        return 28;
    // 2000 divides by 400 and has 29 days; 1900 divides by 100 but not by 400 and has 28.
    if (y % 400 == 0)
        return 29;
    return y % 100 != 0 ? 29 : 28;
}

CheckFailure checkDate(const DateBoxes &date, const DateMessages &m, int currentYear)
{
    int month = numberIn(date.month), day = numberIn(date.day), year = numberIn(date.year);
    // Blank is tested before range because both read as 0: an empty month gets noMonth, while
    // "abc" gets monthRange.
    if (isBlank(date.month))
        return {m.noMonth, date.month};
    if (month < 1 || month > 12)
        return {m.monthRange, date.month};
    if (isBlank(date.day))
        return {m.noDay, date.day};
    if (day < 1 || day > 31)
        return {m.dayRange, date.day};
    if (isBlank(date.year))
        return {m.noYear, date.year};
    if (year > currentYear)
        return {m.yearAfterPrefix + QString::number(currentYear) + ".", date.year};
    if (year < 1800)
        return {m.yearBefore, date.year};
    // Month, day and year have passed their range checks by now. For 29 February 1900 the limit is
    // 28, so the day box is reported.
    if (month == 2 && day > februaryDays(year))
        return {QString("February has only %1 days in it for the year %2.").arg(februaryDays(year)).arg(year),
                date.day};
    static const char *const thirty[] = {"April", "June", "September", "November"};
    const int thirtyMonths[] = {4, 6, 9, 11};
    for (int i = 0; i < 4; ++i)
        if (month == thirtyMonths[i] && day > 30)
            return {QString(thirty[i]) + " has only 30 days in it.", date.day};
    return {};
}

const CountryMessages kAuthorCountries{"You may only enter either Author's Nationality OR Author's Domicile.",
                                       "Please enter either Author's Nationality or Author's Domicile.",
                                       "Please choose Author's Nationality OR Domicile."};

CheckFailure checkCountries(QLineEdit *citizen, QLineEdit *domicile, const CountryMessages &m)
{
    bool citizenBlank = isBlank(citizen), domicileBlank = isBlank(domicile);
    bool citizenPlaceholder = citizen->text() == kCountryPlaceholder,
         domicilePlaceholder = domicile->text() == kCountryPlaceholder;
    QString message;
    if (!citizenBlank && !domicileBlank) {
        if (!citizenPlaceholder && !domicilePlaceholder)
            message = m.onlyOne;
        else if (citizenPlaceholder && domicilePlaceholder)
            message = m.enterOne;
    } else if (citizenBlank && domicileBlank) {
        message = m.chooseOne;
    } else if (citizenPlaceholder || domicilePlaceholder) {
        message = m.enterOne;
    }
    // The citizenship box is returned even when the check passes, so callers must test the message
    // and not the focus.
    return {message, citizen};
}

void showCountries(QLineEdit *citizen, QLineEdit *domicile, const std::string &citizenship,
                   const std::string &domicileText)
{
    auto holds = [](const std::string &text) { return !text.empty() && text != kCountryPlaceholder.toStdString(); };
    // The placeholder appears only when neither value counts; with one real country, the other box
    // is left empty.
    if (!holds(citizenship) && !holds(domicileText)) {
        citizen->setText(kCountryPlaceholder);
        domicile->setText(kCountryPlaceholder);
        return;
    }
    auto show = [&holds](QLineEdit *box, const std::string &text) {
        box->setText(holds(text) ? QString::fromStdString(text) : QString());
        box->setCursorPosition(0);
    };
    show(citizen, citizenship);
    show(domicile, domicileText);
}

} // namespace tavro
