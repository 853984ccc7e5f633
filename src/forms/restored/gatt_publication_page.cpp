/*
 * Asks whether, when and where the work was published and how many authors it has, then starts the
 * author list. The tick governs the year and the nation: it enables and refills their boxes,
 * switches the year checks on, and together with the way out decides what the record keeps. Values
 * saved at load and before the boxes store let the later steps restore an answer or notice a
 * raised count.
 */
#include "gatt_publication_page.h"

#include "core/restored_lists.h"

namespace tavro {

namespace {

const QString publishedInstruction =
    "Publication is defined as distribution or offer of distribution for public display.  Unpublished works "
    "are subject to protection regardless of nationality or domicile of the author(s).  If published, the "
    "work must have first been published in an eligible country and must not have been published in the "
    "United States during the 30-day period following its first publication in that eligible country.";

const Help publishedHelp{"Has this work been Published", publishedInstruction, "Yes"};
const Help yearHelp{"Year Work Published", "Provide the year this work was published.", "1990"};
const Help nationHelp{"Nation Work Published  in", "If work was published, provide the name of the country.",
                      "Turkey"};
const Help countHelp{"Number of Authors",
                     "Enter the number of Authors that contributed any appreciable amount of copyrightable "
                     "matter to this work.",
                     "3"};

} // namespace

GattPublicationPage::GattPublicationPage(Wizard &wizard) : WizardPage(wizard, Page::frmGatt1)
{
    // What the record held before the boxes store, for Back with the box cleared.
    onStore([this] {
        // This hook is added before the boxes exist so that it runs ahead of their stores. Later
        // on, the emptied boxes would already have replaced the year and the nation.
        keptYear_ = work.published_year;
        keptNation_ = work.published_nation;
    });
    // Created in the order Tab follows: the box, the nation, the count, the year.
    published_ = checkBox("Check1", work.published, "").at(2760, 720, 300, 285).help(publishedHelp);
    // The box has an empty caption and its question is a separate label, so a screen reader is
    // given the name here.
    published_->setAccessibleName("Has this work been Published?");
    label("Label8", "Has this work been Published?", published_).at(3120, 735, 3000, 255).bold();
    label("Label3", "(Check for yes)").at(3120, 990, 2000, 255).small();

    QFrame *publication = frame("Frame1", 2640, 1440, 7095, 1560);
    nation_ = textBox("published_nation", work.published_nation, 55, publication).at(2400, 960, 4455, 285).help(nationHelp);
    // The count sits outside the publication frame and outside the rule below, because the number
    // of authors is needed whether or not the work was published. A stored 0 shows as 1.
    count_ = numberBox("g_number_of_authors", work.g_number_of_authors, 4, nullptr, [] { return QString("1"); })
                 .at(6600, 3435, 735, 285)
                 .help(countHelp);
    year_ = numberBox("published_year", work.published_year, 4, publication).at(2400, 360, 735, 285).help(yearHelp);
    QLabel *yearLabel = label("Label1", "Year Work Published", year_, publication).at(120, 390, 2200, 255).bold();
    label("Label5", "yyyy", nullptr, publication).at(3240, 390, 600, 255).small();
    QLabel *nationLabel = label("Label4", "Nation Work Published In", nation_, publication).at(120, 990, 2200, 255).bold();
    label("Label2", "Please enter the Number of Authors", count_).at(2760, 3465, 3700, 255).bold();

    // The stored answers come back with the tick, not what the boxes held before
    // they were emptied; a stored year of 0 comes back as this year.
    enableWhile([this] { return published_->isChecked(); }, {year_, nation_, yearLabel, nationLabel})
        .on(published_)
        .emptying({year_, nation_})
        .refilling([this] {
            showYearOrThisYear(year_, work.published_year);
            nation_->setValue(work.published_nation);
        })
        .afterLoading();
    connect(published_, &CheckBox::changed, this, [this] { showHelp(publishedHelp); });
    // Taken from the record and not from the box, so a count never given stays 0 here even though
    // the box shows 1.
    onLoad([this] { loadedCount_ = work.g_number_of_authors; });
    // A cleared box: Back keeps the stored year and nation for a later tick; every
    // other way out erases them.
    onStore([this] {
        // With the tick set, what the year and nation boxes stored stands as the answer.
        if (published_->isChecked())
            return;
        const bool back = leaving() == Leaving::Back;
        // Take a stored 1990 and a cleared tick. Back puts 1990 and its nation back, so ticking
        // the box on a later visit can refill them; Next leaves 0 and no nation.
        work.published_year = back ? keptYear_ : 0;
        work.published_nation = back ? keptNation_ : std::string();
    });

    check([this] { return !isBlank(count_); }, count_, "You must enter at least 1 Author.");
    check([this] { return numberIn(count_) != 0; }, count_, "There must be at least 1 Author.");
    // The tick makes the year required and limits its range, while a cleared tick skips all three
    // checks so that the emptied box does not block the way on.
    auto ticked = [this] { return published_->isChecked(); };
    check([this] { return !isBlank(year_); }, year_,
          "If this work has been Published, you must enter the Year the work was published.")
        .onlyWhen(ticked);
    checkNotAfterThisYear(year_, "Year Published cannot be greater than the current year of ").onlyWhen(ticked);
    checkNotBeforeYear(year_, 1870, "Year Published must not be less than the year 1870.").onlyWhen(ticked);
}

void GattPublicationPage::loaded()
{
    populate_instruct_examples(publishedInstruction, QString(), QString());
}

Page GattPublicationPage::nextTarget()
{
    // Next always starts at the first author. The flag has to be cleared as well, because Back
    // from the owners page or within the author list sets it.
    work.cur_gatt_author_num = 0;
    work.gatt_author_back = false;
    return Page::frmGattA1;
}

void GattPublicationPage::recordForPrint()
{
    // Going from 2 authors to 4 sets the reminder, and from 4 to 2 clears it. The result is
    // assigned each time, so an earlier reminder does not linger once the count is no longer above
    // the loaded one.
    work.remind_gatt_author_count = work.g_number_of_authors > loadedCount_;
}

} // namespace tavro
