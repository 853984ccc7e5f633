/*
 * Asks when a group of photographs was completed and where and when it was published, with three
 * exclusive ways to give the publication dates. The selected index of publishedOn_ steers the
 * page: it decides which date boxes are enabled, which date checks run and which dates survive
 * storing. These places are tied together only by the number, so a change to the choices has to be
 * carried through all of them. Unused dates stay in their boxes while the page is open and are
 * cleared from the record on storing.
 */
#include "va_group_publication_page.h"

namespace tavro {

namespace {

const Help completedHelp{
    "Year Work Completed",
    "Give the year in which the last of the photographs in the group was completed. This year "
    "must not be later than the year of first publication.",
    "1999"};
const Help publishedOnHelp{
    "Date of Publication",
    "Choose how the photographs of the group were first published: all on the same date, on "
    "different dates within the same calendar year, or all within the three months before this "
    "registration. Then give the date or the dates.",
    ""};
const Help dateHelp{
    "Date of Publication",
    "If all of the photographs were first published on the same date, enter its Month, Day and "
    "Year.\r\n\r\n- Please enter a four digit Year.",
    "6/5/1999"};
const Help rangeHelp{
    "Range of Publication Dates",
    "If the photographs were first published on different dates within the same calendar year, "
    "give the earliest and the latest date of publication.",
    "January 4, 1999 - December 12, 1999"};
const Help allDatesHelp{
    "Dates of Publication",
    "If all of the photographs were first published within the three months before this "
    "registration, give the dates of publication.",
    "May 3, 10 and 24, 2026"};
const Help nationHelp{
    "Nation of First Publication",
    "Give the nation where the photographs were first published. If first publication took place "
    "at the same time in the United States and other countries, it is sufficient to give 'U.S.A.'.",
    "U.S.A."};


} // namespace

frmGVaPublication::frmGVaPublication(Wizard &wizard) : WizardPage(wizard, Page::frmGVaPublication)
{
    // The nullptr fills the place of the parent, which has to be given to reach the function after
    // it. That function works out the current year when it is called, not when the page is built.
    auto completed = numberBox("year_completed", work.year_completed, 4, nullptr,
                               [this] { return QString::number(currentYear()); })
                         .help(completedHelp);
    // The order of these texts fixes the indexes: 0 for a single date, 1 for a range, 2 for a list
    // of dates.
    publishedOn_ = options("gva_published_on", work.gva_published_on,
                           {"All of the photographs were first published on the same date",
                            "The photographs were first published on different dates within the same calendar year",
                            "All of the photographs were first published within the three months before this "
                            "registration"})
                       .help(publishedOnHelp);
    date_.month = numberBox("published_month", work.published_month, 2).help(dateHelp);
    date_.day = numberBox("published_day", work.published_day, 2).help(dateHelp);
    date_.year = numberBox("published_year", work.published_year, 4).help(dateHelp);
    rangeFrom_ = textBox("gva_date_range1", work.gva_date_range1, 25).help(rangeHelp);
    rangeTo_ = textBox("gva_date_range2", work.gva_date_range2, 25).help(rangeHelp);
    rangeAll_ = textBox("gva_date_range_all", work.gva_date_range_all, 60).help(allDatesHelp);
    auto nation = textBox("published_nation", work.published_nation, 38).help(nationHelp);

    lines({{"Year Work Completed", {completed}},
           {"", {publishedOn_->buttons()[0]}},
           {"Date", {withHint(date_.month, "mm"), withHint(date_.day, "dd"), withHint(date_.year, "yyyy")}},
           {"", {publishedOn_->buttons()[1]}},
           {"From", {rangeFrom_}},
           {"To", {rangeTo_}},
           {"", {publishedOn_->buttons()[2]}},
           {"Dates", {rangeAll_}},
           {"Nation Work Published In", {nation}}},
          twips(2640, 500, 7095, 5250));

    // Only the dates of the chosen way can be typed; the others keep their text until
    // the page stores, so a slip of the mouse loses nothing.
    auto way = [this](int index) { return [this, index] { return publishedOn_->selected() == index; }; };
    // way(n) makes a condition that keeps its own copy of n and reads the choice whenever it is
    // asked. Choosing index 1 thus enables the two range boxes and greys the date and the list;
    // with nothing chosen, none of the three conditions holds.
    enableWhile(way(0), {date_.month, date_.day, date_.year}).on(publishedOn_).afterLoading();
    enableWhile(way(1), {rangeFrom_, rangeTo_}).on(publishedOn_).afterLoading();
    enableWhile(way(2), {rangeAll_}).on(publishedOn_).afterLoading();
    // A group of published photographs is published; only the chosen way's dates are kept.
    onStore([this] {
        work.published = true;
        // Here way is a number from 1 to 3, not the maker of conditions above. A negative index,
        // for no choice, ends up below 1, so the three tests that follow all succeed and no
        // publication date is kept.
        int way = publishedOn_->selected() + 1;
        // Choosing the range gives way 2: the month, day and year become 0, the range stays and
        // the list of dates is cleared. This has to happen after the boxes have stored, or they
        // would write the unused dates back.
        if (way != 1)
            work.published_month = work.published_day = work.published_year = 0;
        // The comma makes both calls one statement, so the if governs the two of them; a semicolon
        // there would clear the second date whatever the choice.
        if (way != 2)
            work.gva_date_range1.clear(), work.gva_date_range2.clear();
        if (way != 3)
            work.gva_date_range_all.clear();
    });

    check([completed] { return !isBlank(completed); }, completed, "You must enter the Year Completed.");
    checkNotAfterThisYear(completed, "Year Completed cannot be greater than the current year of ");
    // With no choice made, the date checks below are skipped and this is the one that asks for it.
    check([this] { return publishedOn_->selected() >= 0; }, publishedOn_->buttons()[0],
          "You must choose how the photographs were published.");
    // The condition matches the one that enables these boxes, so nobody is asked to correct a date
    // that is greyed out.
    check([this] { return checkDate(date_, kPublishedDate, currentYear()); }).onlyWhen([this] {
        return publishedOn_->selected() == 0;
    });
    // The range and the list are free text, such as "January 4, 1999", so these checks ask only
    // that the boxes of the chosen way are filled in.
    check([this] { return !isBlank(rangeFrom_); }, rangeFrom_, "You must enter the first date of publication.")
        .onlyWhen([this] { return publishedOn_->selected() == 1; });
    check([this] { return !isBlank(rangeTo_); }, rangeTo_, "You must enter the last date of publication.")
        .onlyWhen([this] { return publishedOn_->selected() == 1; });
    check([this] { return !isBlank(rangeAll_); }, rangeAll_, "You must enter the dates of publication.")
        .onlyWhen([this] { return publishedOn_->selected() == 2; });
}

} // namespace tavro
