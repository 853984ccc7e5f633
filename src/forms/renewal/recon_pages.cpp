// The two opening pages of Form RE/CON: the work continued, and the counts of
// renewal claimants and group renewals that the sheet continues.

#include "core/forms.h"
#include "core/profile.h"
#include "renewal_pages.h"

namespace tavro {

namespace {

// Shared by frmReCon and frmReCon2 so that both carry the same window title.
QString reconCaption()
{
    return QString::fromStdString(workTypeName(WorkType::RECON)) + " - Tavrolune Copyright";
}

// One claimant's name and address as one text; the claimants collect.
std::string claimantText(const Profile &p)
{
    // Only the second street line and the apartment are skipped when empty; the other parts are
    // joined as they are. With neither of the two, the result reads like "Jane Doe, 5 Elm Street,
    // Troy, NY, 12180".
    std::string text = fullName(p) + ", " + p.prof_street1 + ", ";
    if (!p.prof_street2.empty())
        text += p.prof_street2 + ", ";
    if (!p.prof_apt.empty())
        text += " apt " + p.prof_apt + ", ";
    return text + p.prof_city + ", " + p.prof_state + ", " + p.prof_zip;
}
// The first entry must match the name of the text area in frmReCon, and the last is the separator
// between collected claimants.
const ProfileCopy claimantsFromProfile[] = {{"recon_claimant1", claimantText, "; "}};

} // namespace

// ---- The work continued ----

frmReCon::frmReCon(Wizard &wizard)
    : WizardPage(wizard, Page::frmReCon, loadingProfiles(claimantsFromProfile))
{
    auto title = textBox("title", work.title, 80)
                     .at(2760, 1080, 6855, 285)
                     .help({"Title",
                            "Since this data provides continuation information, you must enter the 'Title of This "
                            "Work' as it appears on Form RE Application OR First Title of Group Of Works in which "
                            "renewal is claimed.",
                            "Catcher in the Rye"});
    label("lblTitle", "Title of the Work you are Continuing", title).at(2760, 780, 5000, 255).bold();
    auto claimant = textArea("recon_claimant1", work.recon_claimant1, 240)
                        .at(2760, 2100, 6855, 1455)
                        .help({"Name & Address of Renewal Claimant",
                               "Give the full name and address of at least (1) renewal claimant as it appears in space 1 "
                               "on Form RE.",
                               "Gerald Fairweather Jr.\r\n5 State Street\r\nArdmore, PA 19003"});
    // The bar stays hidden even when the text is taller than the box; the rest is then reached by
    // moving the cursor.
    claimant->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    label("Label1", "Name and Address of at least one Renewal Claimant", claimant).at(2760, 1800, 5500, 255).bold();
}

QString frmReCon::caption() const { return reconCaption(); }

Strip frmReCon::strip() const
{
    // Box 6 is needed only when the sheet has both claimants and group renewals: 2 and 3 show six
    // boxes, 2 and 0 show five. The counts are entered on the next page, so this strip follows
    // what the record last held.
    Strip s{.space = "A", .current = 1, .boxes = 6};
    if (!(work.num_renewal_claimants > 0 && work.num_group_renewals > 0))
        s.hidden = {6};
    return s;
}

Page frmReCon::backTarget()
{
    // The entry page is recorded as a name, so it is matched against the names of the pages listed
    // here. A further way into the sheet has to be added to this list, or Back will not return to
    // it.
    for (Page entry : {Page::frmChooseForm, Page::frmReConSummary, Page::frmQuestionCon})
        if (work.recon_entry_page == pageName(entry))
            return entry;
    // An empty entry page, and any name this program never writes, lead to the opening screen.
    return Page::frmTavroluneOpen;
}

// ---- The counts ----

frmReCon2::frmReCon2(Wizard &wizard) : WizardPage(wizard, Page::frmReCon2)
{
    // The counts before any edit, against which recordForPrint() measures growth.
    onLoad([this] {
        claimantsAtOpening_ = work.num_renewal_claimants;
        groupsAtOpening_ = work.num_group_renewals;
    });
    claimants_ = numberBox("NumReClaimants", work.num_renewal_claimants, 4)
                     .help({"Number of Renewal Claimants",
                            "Enter the number of claimants registering copyright in this work.", "4"});
    groups_ = numberBox("num_group_renewals", work.num_group_renewals, 4)
                  .help({"Number of Group Renewals",
                         "Enter the number of contributing works to be listed on the application for group renewal.",
                         "5"});
    lines({{"Please enter the number of Renewal Claimants", {claimants_}},
           {"How many Group Renewals are there?", {groups_}}},
          twips(2760, 1200, 6975, 1200));
    // The first row's caption keeps its design name.
    if (auto *caption = body()->findChild<QLabel *>("caption_NumReClaimants"))
        caption->setObjectName("Label3");
    // These lookups work only after lines() has created the captions. If a caption is not found,
    // the null test just leaves the renaming out.
    if (auto *caption = body()->findChild<QLabel *>("caption_num_group_renewals"))
        caption->setObjectName("Label16");

    // Either count is enough: 0 and 3 pass, 0 and 0 do not. nextTarget() relies on this, as it
    // takes the absence of claimants to mean that there are group renewals to list.
    check([this] { return numberIn(claimants_) >= 1 || numberIn(groups_) >= 1; }, claimants_,
          "You must enter at least 1 Renewal Claimant and/or 1 Group Renewal.");
}

QString frmReCon2::caption() const { return reconCaption(); }

Strip frmReCon2::strip() const
{
    Strip s{.space = "", .current = 2, .boxes = 6};
    if (!(work.num_renewal_claimants > 0 && work.num_group_renewals > 0))
        s.hidden = {6};
    return s;
}

Page frmReCon2::nextTarget()
{
    // Claimants come before group renewals, and the group list is opened directly only when there
    // are none. Its position is reset on that path alone; with claimants ahead, this method leaves
    // the group position untouched.
    work.cur_reclaimant_num = 0;
    work.reclaimant_back = false;
    if (work.num_renewal_claimants > 0)
        return Page::frmReClaimantInfo1;
    work.cur_group_renewal_num = 0;
    work.group_renewal_back = false;
    return Page::frmReGroupInfo;
}

// Only growth since the page opened sets a reminder: 2 to 5 does, 5 to 2 does not. There is no
// tick on this page, so the number alone decides.
void frmReCon2::recordForPrint()
{
    work.remind_renewal_claimants = work.num_renewal_claimants > claimantsAtOpening_;
    work.remind_group_renewal = work.num_group_renewals > groupsAtOpening_;
}

} // namespace tavro
