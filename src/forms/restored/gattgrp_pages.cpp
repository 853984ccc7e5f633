/*
 * Holds two pages of the group form: the list of titles, one record at a time, and the description
 * with the publication details shared by the works. The title list also serves Form GATT/CON, so
 * its strip and its exit depend on the work type. Both pages set the same came-back flag on the
 * way back, which tells the list at which title to reopen. On the description page one tick
 * governs the year and nation: whether they can be edited, what they show, what is stored and
 * whether the year is checked.
 */
#include "gattgrp_pages.h"

#include "core/forms.h"
#include "core/restored_lists.h"

namespace tavro {

// ---- Title list ----

GattGrpTitlePage::GattGrpTitlePage(Wizard &wizard) : ListStepPage(wizard, Page::frmGattGrpTitle, {}, gattTitles())
{
    QLabel *number = label("Label4", "").at(3480, 720, 900, 255).bold();
    // The number is set on each load rather than once, since the same page object steps through
    // all the titles.
    onLoad([this, number] { number->setText(QString::number(current())); });
    label("Label3", "Title:").at(2760, 720, 700, 255).bold();

    auto title = textBox("gattgrptitle_title", work.gattgrptitle_title, 75)
                     .at(2760, 1500, 6855, 285)
                     .listText()
                     .help({"Title",
                            "Give the full title of the work exactly as it appears on the copy or phonorecord.",
                            "Der Blaue Reiter"});
    label("lblTitle", "Title", title).at(2760, 1260, 3000, 255).bold();
    auto translation = textBox("gattgrptitle_translation", work.gattgrptitle_translation, 75)
                           .at(2760, 2400, 6855, 285)
                           .listText()
                           .help({"English Translation",
                                  "If there is an appropriate English translation of the title, give it here.",
                                  "Les Enfants du Paradis, English Translation: 'Children of Paradise'"});
    label("Label1", "English Translation", translation).at(2760, 2160, 2400, 255).bold();
    label("Label2", "(if applicable)").at(5160, 2160, 2000, 255).small();
    storesRecord();
}

// On Form GATT/CON the highlighted box moves with the choices: with all four spaces chosen it is
// box 6. In the group form the list is always box 1 of ten.
Strip GattGrpTitlePage::strip() const
{
    if (work.work_type == WorkType::GATTCON)
        return gatt::conStrip(work, "B", gatt::titlesBox(work));
    return gatt::formStrip("1", 1);
}

Page GattGrpTitlePage::afterList()
{
    // Titles is the last stop of the route, so on Form GATT/CON this comes to the print page;
    // going through nextAfter() keeps that true if the route grows.
    return work.work_type == WorkType::GATTCON ? gatt::nextAfter(work, gatt::Space::Titles)
                                               : Page::frmGattGrp1;
}

Page GattGrpTitlePage::backTarget()
{
    // Leaving the list by Back keeps the came-back flag: the page returns to title 1.
    work.gatt_title_back = true;
    // The base class still picks the page; this override only adds the flag, and does so whatever
    // page is chosen.
    return ListStepPage::backTarget();
}

// ---- Description and publication ----

namespace {

// Must stay above the table: objects in one source file are initialised from top to bottom, and
// the last row reads this text while the table is being built.
const QString soundInstruction =
    "Sound recordings are works that result from the fixation of a series of musical, spoken, or other sounds, but "
    "not including the sounds accompanying a motion picture or other audiovisual work. Typical works are recordings "
    "of music, drama or lectures.\r\n\r\nInclude the year the work was created.";

// Same shape as the table of Form GATT, but bound to the group form's own members, so ticks made
// in one form do not show in the other. A row's name and member pointer must be changed together.
const DescriptionBox descriptions[8] = {
    {"gattgrp_literary", &WorkRecord::gattgrp_literary, "Literary work",
     {"Literary Work", "Non-dramatic textual works with or without illustrations.", "The Quiet Harbour"}},
    {"gattgrp_musical", &WorkRecord::gattgrp_musical, "Musical work, including any accompanying words",
     {"Musical Work, incl. accompanying words",
      "Musical works include original compositions, and new arrangements or other new versions of earlier "
      "compositions that add new copyrightable authorship.",
      "Bizet - Carmen"}},
    {"gattgrp_dramatic", &WorkRecord::gattgrp_dramatic, "Dramatic work, including any accompanying music",
     {"Dramatic work incl. any accompanying music",
      "Dramatic works, such as plays and radio or television scripts, are works intended to be performed; they "
      "usually include spoken text, plot, and directions for action.",
      "Tosca"}},
    {"gattgrp_pantomime", &WorkRecord::gattgrp_pantomime, "Pantomime or choreographic work",
     {"Pantomime or choreographic work",
      "Choreography is the composition and arrangement of dance movements and patterns; pantomime is the art of "
      "imitating or acting out situations, characters, or other events. Each work must be fixed in a tangible "
      "medium of expression from which it can be performed.",
      "The Winter Garden Suite"}},
    {"gattgrp_pictorial", &WorkRecord::gattgrp_pictorial, "Pictorial, graphic, or sculptural work",
     {"Pictorial, graphic or sculptural work", "Works of two or three dimensions of fine, graphic, and applied art.",
      "Advertising, commercial prints, appliqués, bumper stickers"}},
    {"gattgrp_motion", &WorkRecord::gattgrp_motion, "Motion picture or other audiovisual work",
     {"Motion picture or other audio visual work",
      "Audiovisual works consist of a series of related images that, when shown in succession, impart an "
      "impression of motion, together with any accompanying sounds, on film, tape or disc.",
      "Cinema Paradiso"}},
    {"gattgrp_architectural", &WorkRecord::gattgrp_architectural, "Architectural work",
     {"Architectural Work",
      "The design of a building embodied in any tangible medium of expression, including the building itself, "
      "architectural plans, or drawings.",
      "Floor plan drawing of the Tower of Pisa"}},
    {"gattgrp_sound", &WorkRecord::gattgrp_sound, "Sound recording, created in year:",
     {"Sound recording created in", soundInstruction, "1996"}},
};

const Help publishedHelp{
    "Has this work been Published",
    "Publication is the distribution, or the offer of distribution, of copies of the work to the public.  "
    "Unpublished works are protected regardless of the nationality or domicile of the author(s).  A published "
    "work must have been published first in an eligible country, and not in the United States within the 30 days "
    "after that first publication.",
    "Yes"};

} // namespace

GattGrpDescriptionPage::GattGrpDescriptionPage(Wizard &wizard) : DescriptionPage(wizard, Page::frmGattGrp1)
{
    QFrame *description = frame("Frame2", 2640, 600, 7095, 2640);
    label("Label1", "Description of the Works", nullptr, description).at(120, 100, 2900, 255).bold();
    label("Label18", "(check one or more)", nullptr, description).at(3100, 100, 2400, 255).small();
    describe(description, 420, descriptions, "gattgrp_sound_year", &WorkRecord::gattgrp_sound_year);

    published_ = checkBox("Check1", work.published, "").at(2760, 3360, 300, 285).help(publishedHelp);
    // The box has an empty caption because its text is a separate bold label; without this name a
    // screen reader would have no wording for the box itself.
    published_->setAccessibleName("Has this Work Been Published?");
    label("Label8", "Has this Work Been Published?", published_).at(3120, 3375, 3000, 255).bold();
    label("Label5", "(Check for yes)").at(6240, 3390, 1800, 255).small();
    QFrame *part = frame("Frame1", 2640, 3720, 7095, 1560);
    year_ = numberBox("published_year", work.published_year, 4, part)
                .at(2400, 480, 735, 285)
                .help({"(Yes) Year Work Published", "Give the year in which the work was first published.", "1990"});
    nation_ = textBox("published_nation", work.published_nation, 37, part)
                  .at(2400, 1020, 4455, 285)
                  .help({"(Yes) Nation Work Published in", "Give the name of the country of first publication.",
                         "Portugal"});
    // Everything listed here is enabled and disabled with the tick. The captions are included so
    // that they follow their fields; a widget added to the frame has to be added here as well to
    // do the same.
    std::vector<QWidget *> publication = {
        year_, nation_,
        label("Label2", "Enter the year and nation in which they were first published", nullptr, part)
            .at(120, 120, 6800, 255),
        label("Label3", "Year of Publication", year_, part).at(120, 510, 2200, 255).bold(),
        label("Label4", "Nation Work Published In", nation_, part).at(120, 1050, 2200, 255).bold()};
    label("Label6", "yyyy", nullptr, part).at(3240, 510, 600, 255).small();

    // A change made by the user shows the help either way. While a record loads, only a tick does,
    // so loading an unpublished work does not bring up the publication help.
    connect(published_, &CheckBox::changed, this, [this](bool ticked) {
        if (ticked || !loading())
            showHelp(publishedHelp);
    });
    // The stored answers come back with the tick, not what was typed since; a stored
    // year of 0 comes back as this year.
    enableWhile([this] { return published_->isChecked(); }, publication)
        .on(published_)
        .emptying({year_, nation_})
        .refilling([this] {
            // If 1985 is stored and the user types 1990, then unticks and ticks again, the box
            // shows 1985. Reading the record here works only because unticking empties the boxes
            // and not the record.
            showYearOrThisYear(year_, work.published_year);
            nation_->setValue(work.published_nation);
        })
        .afterLoading();
    // Only storing clears the record, so until then an accidental untick can be undone. Once
    // stored unticked, the year is 0 and the nation empty, and a later tick offers this year with
    // no nation.
    onStore([this] {
        if (!published_->isChecked()) {
            work.published_year = 0;
            work.published_nation.clear();
        }
    });

    // Looks at the boxes on screen, so it judges the current ticks; kinds_ comes from the base
    // class and covers the descriptions, not the published box.
    check([this] { return std::any_of(kinds_.begin(), kinds_.end(), [](CheckBox *b) { return b->isChecked(); }); },
          nullptr, "You must check at least one description.");
    checkSoundYear();
    // Gates the three year checks below. Unticking empties the year box, so without this condition
    // an unpublished work would fail the first of them.
    auto ticked = [this] { return published_->isChecked(); };
    check([this] { return !isBlank(year_); }, year_, "You must enter a Published Date Year.").onlyWhen(ticked);
    checkNotAfterThisYear(year_, "Published Date Year must not be greater than the current year of ").onlyWhen(ticked);
    // Together with the check before it this bounds the year at both ends: 1800 and the current
    // year pass, 1799 and next year do not.
    checkNotBeforeYear(year_, 1800, "Published Date Year must not be less than the year 1800.").onlyWhen(ticked);
}

// Sets the flag that backBefore() sets on Form GATT/CON, since this page goes back to the list
// directly and not through the route.
Page GattGrpDescriptionPage::backTarget()
{
    // The title page shows the last title again.
    work.gatt_title_back = true;
    return Page::frmGattGrpTitle;
}

} // namespace tavro
