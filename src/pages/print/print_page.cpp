/*
 * Turns the finished answers into a plan of sheets and offers a print button for each slot that
 * the plan fills. The constructor moves the record counters and builds one hidden icon per slot.
 * Then loaded() shows the reminders, stores plan_ and kinds_, and reveals the icons whose sheet
 * has an entry in the name table. A click on an icon or on the name beside it ends in printSlot(),
 * which reads that stored plan, so the plan has to be made before a button is shown. Back depends
 * on the work type and its options, and Finish clears the record.
 */
#include "print_page.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <string_view>

#include "core/cp1252.h"
#include "core/forms.h"
#include "output/issue.h"
#include "output/print_buttons.h"

namespace tavro {

using enum WorkType;

namespace {

// The text must stay at least 400 characters long, because loaded() walks that far into it. Its
// line breaks must remain carriage return plus line feed, since the caret sum there counts the
// carriage returns.
const char *const printingInstructions =
    "Library of Congress Printing Instructions:\r\n\r\n"
    "Print the forms head to head: the top of page 2 should be directly behind the top of page 1.\r\n\r\n"
    "Use both sides of a single sheet of paper.\r\n\r\n"
    "Dot-matrix printer copies are not acceptable.\r\n\r\n"
    "Inkjet printer copies must be enlarged if the Shrink to Fit Page option is used.\r\n\r\n"
    "A laser printer gives the best results.\r\n\r\n"
    "* Sign and date the printed application, or it will not be accepted.\r\n\r\n"
    "* A continuation sheet is attached to the back of the basic application with a clip; never "
    "staple it.\r\n\r\n"
    "Send the following in one envelope or package:\r\n\r\n"
    "* The completed application form\r\n\r\n"
    "* The application fee, by check, bank money order or bank draft payable to the Register of "
    "Copyrights.\r\n\r\n"
    "* Non-returnable copies of the work; see 'Deposit Requirements' in the Help section.\r\n\r\n"
    "* Send the package to:\r\n\r\n"
    "Library of Congress\r\nCopyright Office\r\n101 Independence Avenue, S.E.\r\nWashington, D.C. 20559-6000";

// The name picture of each blank form and the name it shows, which is also the
// name the page gives the sheet; "contains" for the sheets whose slot text
// carries a tail.
struct NamePicture {
    const char *slot;
    bool contains;
    const char *picture;
    const char *name;
};
const NamePicture namePictures[] = {
    {"formtx.pdf", false, "print_tx", "Form TX"},
    {"formpa.pdf", false, "print_pa", "Form PA"},
    {"formsr.pdf", false, "print_sr", "Form SR"},
    {"formva.pdf", false, "print_va", "Form VA"},
    {"formgr_pph_con.pdf", true, "print_grpphcon", "Form GR/PPH/CON"},
    {"formse.pdf", false, "print_se", "Form SE"},
    {"formre.pdf", false, "print_re", "Form RE"},
    {"formgatt.pdf", false, "print_gatt", "Form GATT"},
    {"formmw.pdf", false, "print_mw", "Form MW"},
    {"formcon.pdf", false, "print_con", "Form CON"},
    {"formrea.pdf", false, "print_rea", "Form REA"},
    {"formca.pdf", false, "print_ca", "Form CA"},
    {"formseg.pdf", false, "print_seg", "Form SE/GROUP"},
    {"formgdn.pdf", false, "print_gdn", "Form GDN"},
    {"formrec.pdf", false, "print_rec", "Form RE/CON"},
    {"formgatg.pdf", false, "print_gattg", "Form GATT/GRP"},
    {"formgatc.pdf", true, "print_gattc", "Form GATT/CON"},
    {"formmwc.pdf", true, "print_mwc", "Form MW/CON"},
    {"formgrcp.pdf", true, "print_grcp", "Form GR/CP"},
};

// Returns a pointer into the static table, or null when no entry fits, which callers must test.
const NamePicture *namePictureOf(const std::string &slot)
{
    // The first fitting entry wins. An exact entry needs the whole slot text to be equal, while a
    // "contains" entry accepts its file name anywhere in the text, so "formmwc.pdf" followed by a
    // tail still gives Form MW/CON.
    for (const NamePicture &p : namePictures)
        if (p.contains ? slot.find(p.slot) != std::string::npos : slot == p.slot)
            return &p;
    return nullptr;
}

// The form's name as the print buttons show it, for the message about sheets left over.
std::string formNameOf(const std::string &pdf)
{
    const NamePicture *p = namePictureOf(pdf);
    // A sheet that is not in the table is listed under its file name, so the message still
    // mentions it.
    return p ? p->name : pdf;
}

struct Reminder {
    const char *line;
    // Pointers to members of WorkRecord, so that one line can stand for several flags; any one of
    // them being set is enough.
    std::vector<bool WorkRecord::*> flags;
};
const Reminder reminders[] = {
    {"- Author Information", {&WorkRecord::remind_con_authors, &WorkRecord::remind_gatt_author_count,
                              &WorkRecord::remind_gatt_authors}},
    {"- Title Information", {&WorkRecord::remind_gatt_titles}},
    {"- Owner Information", {&WorkRecord::remind_gattcon_owners, &WorkRecord::remind_mw_owners}},
    {"- Limitation of Copyright", {&WorkRecord::remind_gattcon_limitation}},
    {"- Periodical Contribution", {&WorkRecord::remind_contributions}},
    {"- Photograph Information", {&WorkRecord::remind_photos}},
    {"- Nature of Deposit Information", {&WorkRecord::remind_mwcon_deposit}},
    {"- Nature of Contribution Information", {&WorkRecord::remind_mwcon_contribution}},
    {"- Author Information", {&WorkRecord::remind_authors}},
    {"- Claimant Information", {&WorkRecord::remind_claimants}},
    {"- Renewal Claimant Information", {&WorkRecord::remind_renewal_claimants}},
    {"- Form Re Addendum Information", {&WorkRecord::remind_re_addendum}},
    {"- Group Renewal Contribution Information", {&WorkRecord::remind_group_renewal}},
    {"- Serial Information", {&WorkRecord::remind_serials}},
    {"- Group Photograph Information", {&WorkRecord::remind_group_photos}},
};

// The base class needs its options before the constructor body runs, hence a function that builds
// them. With the Next button off, nextTarget() just names this same page.
WizardPage::Options printOptions()
{
    WizardPage::Options o;
    o.nextButton = false;
    o.printerIcon = false;
    o.profiles.greyed = true;
    return o;
}

} // namespace

frmPrint::frmPrint(Wizard &wizard) : WizardPage(wizard, Page::frmPrint, printOptions())
{
    work.print_reached = true;
    // Runs after the answers are complete and before Back can be used, so the counters already
    // stand at the end of each list when backTarget() leads into one.
    setCurrentRecords();

    auto title = label("Label2", "You are finished!  ").bold();
    title->setAlignment(Qt::AlignCenter);
    // Centres the 6615 wide title in the area between 2415 and the right edge of the page: the
    // midpoint is half of kPageWidth + 2415, and half the title's width is taken off it.
    title->setGeometry(twips((kPageWidth + 2415 - 6615) / 2, 720, 6615, 255));
    label("Label1", "Don't forget to save and print your work.").bold().at(3960, 1005, 4575, 330);
    auto intro = label("Label10",
                       QString::fromStdString(
                           "Select the button(s) below to view your application in Adobe Acrobat Reader" +
                           cp1252::utf8(0xA9) +
                           ".  Review and print your application from wihin Acrobat.  After printing, be "
                           "sure to sign your documents."))
                     .bold()
                     .at(3240, 1440, 5895, 615);
    intro->setWordWrap(true);

    auto circs = label("lblCircs", "").at(3000, 2160, 5340, 255);
    auto link = label("lblCircsLink", "").at(8400, 2160, 960, 255);
    if (hasCirculars(work.work_type)) {
        circs->setText("To check deposit requirements,view appropriate Copyright Office cirulars by ");
        // The href is only a marker. QLabel emits linkActivated for it because opening external
        // links is off by default, and the handler ignores the text it receives.
        link->setText("<a href=\"circulars\" style=\"color:#000080\">clicking here.</a>");
        link->setTextFormat(Qt::RichText);
        connect(link.get(), &QLabel::linkActivated, this, [this] {
            // The member has to be named through this: the constructor's parameter has the same
            // name and is not captured. When there is no window for the work type, the click does
            // nothing.
            if (auto window = circularsWindow(work.work_type))
                this->wizard.open(*window);
        });
        // The sentence runs on into the link on one line: where the text needs more
        // room than the design gave it, the label grows and the link follows the
        // text, its closing blank between them.
        circs->setWordWrap(false);
        link->setWordWrap(false);
        // The label must be resized before the link is placed, and neither ever becomes narrower
        // than its design width.
        circs->resize(qMax(circs->width(), circs->sizeHint().width()), circs->height());
        const int textEnd = circs->x() + circs->fontMetrics().horizontalAdvance(circs->text());
        link->setGeometry(qMax(link->x(), textEnd), link->y(),
                          qMax(link->width(), link->sizeHint().width()), link->height());
    }

    for (int k = 1; k <= output::kSlots; ++k) {
        // Odd slots go in the left column and even slots in the right, two to a row. Slot 5 gives
        // left 3360 and top 2640 + 600 * 2 = 3840.
        const int left = k % 2 ? 3360 : 6600, top = 2640 + 600 * ((k - 1) / 2);
        auto print = [this, k] { printSlot(k); };
        std::string number = "print_" + std::to_string(k);
        ImageButton *icon = new ImageButton(body(), wizard.pictures, number + ".gif", number + ".gif");
        // Icons take the odd numbers and names the even ones: slot 3 has Image5 for its icon and,
        // from loaded(), Image6 for its name.
        icon->setObjectName(QString("Image%1").arg(2 * k - 1));
        icon->setAccessibleName(QString("Print sheet %1").arg(k));
        icon->setGeometry(twips(left, top, 480, 360)); // clear of the name picture beside it
        connect(icon, &QAbstractButton::clicked, this, print);
        icons_.push_back(icon);
        // A null entry keeps names_ the same length as icons_, so index k - 1 means the same slot
        // in both; loaded() fills in those it needs.
        names_.push_back(nullptr);
        icon->hide();
    }

    if (auto *cancel = field<QWidget>("cmdCancel"))
        cancel->hide();
    imageButton("cmdFinish", "finishbtn", "Finish", [this] { finish(); })->setGeometry(twips(8280, 5880, 1185, 390));
}

// Sets each current-record number that the work type uses to its total, so with three authors
// cur_author_num becomes 3. Counters of other work types are left as they are.
void frmPrint::setCurrentRecords()
{
    WorkRecord &w = work;
    switch (w.work_type) {
    case TX:
    case PA:
    case VA:
        if (w.work_type == VA && w.va_group_photo)
            w.cur_photo_num = w.number_of_photographs;
        w.cur_author_num = w.num_authors;
        // A group of photographs leaves the contribution counter alone, as its Back path goes to
        // the photograph page before attachments are considered.
        if (!(w.work_type == VA && w.va_group_photo))
            w.cur_contribution_num = w.number_of_periodicals;
        break;
    case SR:
    case SE:
    case CON: w.cur_author_num = w.num_authors; break;
    case GRPPHCON: w.cur_photo_num = w.number_of_photographs; break;
    case RE:
    case RECON:
        w.cur_reclaimant_num = w.num_renewal_claimants;
        w.cur_group_renewal_num = w.num_group_renewals;
        break;
    case GATT: w.cur_gatt_author_num = w.g_number_of_authors; break;
    case GATTGRP:
    case GATTCON:
        w.cur_gatt_author_num = w.g_number_of_authors;
        w.cur_gatt_title_num = w.gattgrp_number_of_titles;
        break;
    case MW:
    case MWCON: w.cur_mw_owner_num = w.num_mw_owners; break;
    case SEG: w.cur_serial_num = w.seg_num; break;
    case GRCP: w.cur_contribution_num = w.number_of_periodicals; break;
    default: break;
    }
}

Strip frmPrint::strip() const
{
    const WorkRecord &w = work;
    // Hides the boxes after the last step of a twelve-box strip: upTo(9, 9) hides 10, 11 and 12
    // and makes 9 current. If last is 12, nothing is hidden.
    auto upTo = [](int last, int current) {
        Strip s{.current = current};
        for (int n = last + 1; n <= 12; ++n)
            s.hidden.push_back(n);
        return s;
    };
    switch (w.work_type) {
    case TX:
    case PA:
    case VA:
        if (w.work_type == VA && w.va_group_photo)
            return upTo(11, 0);
        return w.grcp_attached ? upTo(11, 11) : upTo(12, 12);
    case GRPPHCON: return upTo(4, 4);
    case RE:
        // The same test sends Back to frmReACertification, so the two must change together. Other
        // renewals end at step 10, with boxes 11 to 15 hidden.
        if (w.re_orig_reg == 1)
            return {.current = 15, .boxes = 15};
        return {.current = 10, .boxes = 15, .hidden = {11, 12, 13, 14, 15}};
    case GATT:
    case GATTGRP: return upTo(10, 10);
    case MW:
    case CA: return upTo(9, 9);
    case CON:
    case REA: return upTo(6, 6);
    case SEG:
    case GDN: return upTo(8, 8);
    // The sixth step appears only when there are both renewal claimants and group renewals; one
    // kind alone ends at step 5.
    case RECON: return w.num_renewal_claimants > 0 && w.num_group_renewals > 0 ? upTo(6, 6) : upTo(5, 5);
    case GATTCON: {
        // Each chosen section counts as one. None or one ends at step 4, two at 5, three at 6 and
        // all four at 7.
        int n = int(w.gattcon_type_owners) + int(w.gattcon_type_limitation) + int(w.gattcon_type_authors) +
                int(w.gattcon_type_titles);
        int last = n <= 1 ? 4 : n + 3;
        return upTo(last, last);
    }
    case MWCON: return upTo(5, 5);
    case GRCP: return upTo(3, 3);
    default: return upTo(12, 12);
    }
}

void frmPrint::loaded()
{
    populate_instruct_examples(printingInstructions, QString(), QString());
    // The instructions open with the caret 400 characters in, counted in the text
    // as written, where a line break is two characters.
    const std::string_view written(printingInstructions);
    // The first 400 characters hold six paragraph ends of two breaks each, so 12 is taken off and
    // the caret goes to 388. QTextCursor counts a line break as one position.
    const auto breaks = std::count(written.begin(), written.begin() + 400, '\r');
    QTextCursor caret = txtInstruct->textCursor();
    caret.setPosition(400 - static_cast<int>(breaks));
    txtInstruct->setTextCursor(caret);
    txtInstruct->ensureCursorVisible();
    remind();

    // Slots are numbered from 1 but the sheets from 0. The plan is made once here, and printSlot()
    // uses this copy instead of planning again.
    plan_ = output::planSheets(work);
    for (int k = 1; k <= output::kSlots; ++k) {
        const NamePicture *picture = namePictureOf(plan_.sheets[k - 1]);
        // A slot without a name picture keeps its icon hidden, so it cannot be clicked.
        if (!picture)
            continue;
        icons_[k - 1]->show();
        const std::string file = std::string(picture->picture) + ".gif";
        auto *name = new ImageButton(body(), wizard.pictures, file, file);
        name->setObjectName(QString("Image%1").arg(2 * k));
        name->setAccessibleName(picture->name);
        // The name starts 480 to the right of its icon's left edge, exactly the icon's width, and
        // the rows follow the same sum as in the constructor.
        const int left = k % 2 ? 3840 : 7080, top = 2640 + 600 * ((k - 1) / 2);
        name->setGeometry(twips(left, top, 1755, 360));
        connect(name, &QAbstractButton::clicked, this, [this, k] { printSlot(k); });
        name->show();
        names_[k - 1] = name;
    }
    // Passed to sheetForSlot() along with plan_, so both have to be taken from the same state of
    // the record.
    kinds_ = output::conKinds(work);

    // Sheets beyond the ten buttons are named, so none goes missing unnoticed.
    if (!plan_.unplaced.empty()) {
        // A list of pairs instead of a map keeps the forms in the order in which the plan first
        // left them over. Two leftover Form CON sheets become one line, "- Form CON: 2 sheets".
        std::vector<std::pair<std::string, int>> counts;
        for (const std::string &pdf : plan_.unplaced) {
            auto it = std::find_if(counts.begin(), counts.end(), [&](auto &c) { return c.first == pdf; });
            if (it == counts.end())
                counts.push_back({pdf, 1});
            else
                ++it->second;
        }
        std::string list;
        for (auto &[pdf, n] : counts)
            list += "\r\n- " + formNameOf(pdf) + ": " + std::to_string(n) + (n == 1 ? " sheet" : " sheets");
        program.desktop.showMessage(
            "This application needs more sheets than the ten print buttons can offer. These sheets "
            "cannot be printed from this page:" +
            list + "\r\nThey would carry the entries after those on the sheets shown.");
    }
}

void frmPrint::remind()
{
    std::string lines;
    for (const Reminder &r : reminders)
        for (bool WorkRecord::*flag : r.flags)
            if (work.*flag) {
                lines += std::string(r.line) + "\r\n";
                // Leaves the flag loop only, so a table row adds its line once however many of its
                // flags are set.
                break;
            }
    if (!lines.empty())
        program.desktop.showMessage("As a reminder, confirm you filled out the following changes: \r\n" + lines);
}

void frmPrint::printSlot(int k)
{
    // Works out what to issue at the time of the click. An empty result means there is nothing for
    // this slot, and the click ends without a message.
    auto slot = output::sheetForSlot(work, plan_, kinds_, k);
    if (!slot)
        return;
    // The notice comes up before the sheet is issued. The text for the Form SR selection depends
    // on sr_title_choice and may be empty, in which case no message appears.
    if (slot->notice == output::Notice::SrSelection) {
        std::string notice = output::srSelectionNotice(work.sr_title_choice);
        if (!notice.empty())
            program.desktop.showMessage(notice);
    } else if (slot->notice == output::Notice::Addendum) {
        program.desktop.showMessage(output::addendumNotice());
    }
    // If issuing fails, the Form SR question below is not asked.
    if (!output::issueSheet(program, slot->sheet))
        return;
    // Only the first slot can raise this question, and only when it holds Form PA; printing a
    // later sheet of the same application does not.
    if (k == 1 && plan_.sheets[0] == "formpa.pdf" && work.music_needs_sr) {
        if (program.desktop.confirm(output::formSrNotice())) {
            // The Form SR application carries on from the Form PA answers under no
            // file name, so its first save asks for one and the Form PA file stays;
            // Back from there to this page gives the Form PA work its name again.
            program.putFileNameAside();
            // Must be set before leaving, since it names this page as the one to return to.
            work.interview_return_page = "frmPrint";
            goTo(Page::frmSrSummary);
        }
    }
}

// The order of the tests matters: a group of photographs is recognised before an attached
// contribution sheet. The "back" flags are set on the record just before the page they concern is
// returned.
Page frmPrint::backTarget()
{
    WorkRecord &w = work;
    const WorkType t = w.work_type;
    if (t == VA && w.va_group_photo) {
        w.photo_back = true;
        return Page::frmGrPphInfo;
    }
    if (t == GRCP || ((t == TX || t == PA || t == VA) && w.grcp_attached)) {
        w.contribution_back = true;
        return Page::frmGrCpInfo;
    }
    if ((t == RE && w.re_orig_reg == 1) || t == REA)
        return Page::frmReACertification;
    if (t == GATTCON) {
        // Tests titles, then authors, then limitation, and takes the first that was chosen. With
        // titles and limitation both chosen, Back goes to frmGattGrpTitle; with none of the three,
        // to frmGattCon3.
        if (w.gattcon_type_titles) {
            w.gatt_title_back = true;
            return Page::frmGattGrpTitle;
        }
        if (w.gattcon_type_authors) {
            w.gatt_author_back = true;
            return Page::frmGattA1;
        }
        return w.gattcon_type_limitation ? Page::frmGattCon4 : Page::frmGattCon3;
    }
    if (t == MWCON) {
        w.mw_owner_back = true;
        return Page::frmMwOwnerInfo2;
    }
    return Page::frmTx14;
}

void frmPrint::finish()
{
    // The record is cleared before the opening page is requested, so that page does not start from
    // the finished application.
    program.clearWorkRecord();
    goTo(Page::frmTavroluneOpen);
}

} // namespace tavro
