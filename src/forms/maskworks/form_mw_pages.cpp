/*
 * Builds three pages of Form MW: title and deposit, first commercial exploitation, and nature of
 * contribution. They share one work record, which most boxes are bound to directly; the
 * exploitation page loads and stores its boxes by hand because their content depends on a Yes or
 * No answer. The title and contribution pages can each open the continuation page frmMwCon3, after
 * setting a mark in the record that tells it which text to take and where to return.
 */
#include "form_mw_pages.h"

#include "core/forms.h"
#include "core/profile.h"

#include <QVBoxLayout>

namespace tavro {

namespace {

const Help titleHelp{
    "Title",
    "Every work submitted for registration must be given a title for cataloguing and "
    "identification. The title may include the name of the semiconductor chip product in which "
    "the mask work is embodied.",
    "'Kestrel K7 Memory Controller', 'Heron 12-bit Converter', 'Osprey Bus Bridge'"};
const Help depositHelp{
    "Nature of Deposit",
    "Give a short description, as identifying material, of the object deposited. If you need more "
    "room, click the 'Continue Nature of Deposit' button: the further text goes on a continuation "
    "sheet to be submitted with the application.",
    "Chips plus seven of nine acetate layers, acetate cover overlay sheets and a composite plot"};

// Must stay above the Help constants that use it. Objects at namespace scope in one file are
// constructed from top to bottom, and exploitHelp joins this string to its own text while it is
// being constructed.
const QString exploitInstruction =
    "To \"commercially exploit\" a mask work is to distribute it to the public for commercial "
    "purposes in a semiconductor chip product embodying the mask work. A mask work is commercially "
    "exploited only when a written offer to sell or transfer the chip product is made, anywhere in "
    "the world, after the mask work has been fixed in the product.";
const Help exploitHelp{
    "Commercial Exploit",
    exploitInstruction + "\r\n\r\nOwners must apply for registration within 2 years after the first "
                         "commercial exploitation, or protection under the Act is lost.",
    "Kestrel K7 Memory Controller"};
const Help exploitDateHelp{
    "Date of first commercial exploitation", exploitInstruction,
    "March 3, 2004\r\n\r\nLeave this space blank if the mask work has not been commercially exploited."};
const Help exploitNationHelp{
    "Nation of first commerical exploitation ",
    "Give the nation where the mask work in a semiconductor chip product was first commercially "
    "exploited.",
    "United States"};
const Help exploitCitizenHelp{
    "Citizen of",
    "Give the country of which the owner was a citizen when the mask work was first commercially "
    "exploited.",
    "Japan"};
const Help exploitDomicileHelp{
    "Domiciled In",
    "Give the country in which the owner resided when the mask work was first commercially "
    "exploited.",
    "Canada"};

const Help contributionHelp{
    "Nature of Contribution",
    "Most mask works contain material that is pre-existing or common in the semiconductor "
    "industry, which cannot be protected; staple designs combined in a new and creative way may be. "
    "Give a brief, general statement of the new protectible contribution that is the basis of the "
    "claim, naming where appropriate the earlier mask work on which this one is based.\r\n\r\n"
    "If you need more room, click the \"Click Here to Continue Nature of Contribution\" button.",
    "Second-generation processor layout revised from the first-generation design"};

// The messages go by position: month missing, month out of range, day missing, day out of range,
// year missing, year too late, year too early. The sixth ends in "of " so that a year can follow
// it.
const DateMessages exploitDate{
    "You must enter a Month.",
    "First Commercial Exploitation Date Month must be between months 1 and 12.",
    "You must enter a Day.",
    "First Commercial Exploitation Date Day must be between days 1 and 31.",
    "You must enter a Year.",
    "First Commercial Exploitation Date Year must not be greater than the current year of ",
    "First Commercial Exploitation Date Year must not be less than the year 1800."};

const CountryMessages exploitCountries{
    "You may only enter either Owner's Citizenship OR Owner's Domicile when the First Commercial "
    "Exploitation occured.",
    "Please enter either Owner's Citizenship OR Owner's Domicile when the First Commercial Exploitation "
    "occured.",
    "Please choose Owner's Citizenship OR Domicile when the First Commercial Exploitation occured."};

// Opens the continuation page for one of Form MW's two continued spaces. Each trip
// clears the other's mark, so the page serves the trip that opened it.
void openTrip(WorkRecord &work, bool deposit)
{
    // Exactly one mark is set afterwards: true gives deposit on and contribution off, false the
    // reverse. frmMwCon3 reads the marks when it loads and clears the trip's mark when the trip
    // ends by Next, Print or Back.
    work.mwcon_type_deposit = deposit;
    work.mwcon_type_contribution = !deposit;
}

// The country goes into the nation of first commercial exploitation and into the
// owner's citizenship, whichever answer is chosen: with No the boxes are greyed but
// show it, and Yes fills them again from the work record.
const ProfileCopy exploitationFromProfile[] = {
    {.box = "exploit_nation", .text = &Profile::prof_country, .whileGreyed = true},
    {.box = "exploit_nationality", .text = &Profile::prof_country, .whileGreyed = true},
};

} // namespace

// ---- Title and deposit ----

frmTitleMw::frmTitleMw(Wizard &wizard) : WizardPage(wizard, Page::frmTitleMw)
{
    auto title = textArea("title", work.title, 140).at(2880, 1080, 6615, 900).help(titleHelp);
    label("lblTitle", "Title of this Work", title).at(2880, 780, 4000, 255).bold();
    auto deposit =
        textArea("nature_of_deposit", work.nature_of_deposit, 168).at(2880, 2460, 6615, 1095).help(depositHelp);
    label("Label1", "Nature of Deposit", deposit).at(2880, 2160, 4000, 255).bold();
    // The order matters. store() puts the typed title and deposit into the record before the page
    // is left, and the marks must be set before goTo() because frmMwCon3 lays itself out from them
    // while loading.
    imageButton("cmdConND", "contindepositbtn", "Continue Nature of Deposit", [this] {
        store();
        openTrip(work, true);
        goTo(Page::frmMwCon3);
    })->setGeometry(twips(2880, 3660, 2400, 345));
}

Page frmTitleMw::backTarget()
{
    // Unlike Next, which is fixed, the Back target is worked out from the entry page kept in the
    // record and the two pages listed here.
    return entryOrOpeningScreen(work.mw_entry_page, {Page::frmChooseForm, Page::frmMwSummary});
}

// ---- First commercial exploitation ----

frmMwOwner1::frmMwOwner1(Wizard &wizard)
    : WizardPage(wizard, Page::frmMwOwner1, loadingProfiles(exploitationFromProfile))
{
    // The date boxes come first in the tab order, the options last.
    date_.month = numberBox("exploit_month", 2).help(exploitDateHelp);
    date_.day = numberBox("exploit_day", 2).help(exploitDateHelp);
    date_.year = numberBox("exploit_year", 4).help(exploitDateHelp);
    nation_ = textBox("exploit_nation", 41).help(exploitNationHelp);
    citizen_ = textBox("exploit_nationality", 32).help(exploitCitizenHelp);
    domicile_ = textBox("exploit_domicile", 32).help(exploitDomicileHelp);
    // "Yes" must stay first: exploited() tests for index 0, and the load callback selects 0 for
    // Yes and 1 for No.
    exploit_ = options("commercial_exploit", {"Yes", "No"}).help(exploitHelp);

    lines({{"Was this work commercially exploited?", {exploit_->buttons()[0], exploit_->buttons()[1]}}},
          twips(2640, 660, 7095, 400));
    exploitation_ = lines({{"Date of first commercial exploitation",
                            {withHint(date_.month, "mm"), withHint(date_.day, "dd"), withHint(date_.year, "yyyy")}},
                           {"Nation of first commercial exploitation", {nation_}}},
                          twips(2640, 1200, 7095, 1500));
    QFrame *countries = group("Frame1", {{"Citizen Of", {citizen_}, "OR"}, {"Domiciled In", {domicile_}}});
    countries->setGeometry(twips(2640, 2880, 7095, 1800));
    // The frame's two headings stand above its lines, as tall as the font needs.
    auto *frameLayout = static_cast<QVBoxLayout *>(countries->layout());
    // Index 0 and then index 1 put the headings ahead of the rows that group() has already laid
    // out, the question first and the hint below it. The cast above is unchecked, so group() must
    // go on giving its frame a QVBoxLayout.
    frameLayout->insertWidget(
        0, label("Label13", "Citizenship or Domicile of Owner at the time of first commercial exploitation", nullptr,
                 countries)
               .small());
    frameLayout->insertWidget(1, label("Label1", "Give name of country", nullptr, countries).small());

    // "Yes" shows what the record holds, or today's date when no date is stored. The
    // frame stays enabled; the labels and boxes in it follow the answer.
    QList<QWidget *> inFrame = countries->findChildren<QWidget *>();
    // findChildren() searches the whole tree below the frame, but only as it stands at this
    // moment. The two headings must therefore be inserted before this point, or they would not be
    // greyed along with the boxes.
    std::vector<QWidget *> exploitation(inFrame.begin(), inFrame.end());
    exploitation.push_back(exploitation_);
    // Since the refill reads the record and not the boxes, text typed but not yet stored is
    // replaced when the user switches to No and back to Yes.
    enableWhile([this] { return exploited(); }, exploitation).on(exploit_).refilling([this] {
        showDateOrToday(date_, work.exploit_month, work.exploit_day, work.exploit_year);
        nation_->setValue(work.exploit_nation);
        showCountries(citizen_, domicile_, work.exploit_nationality, work.exploit_domicile);
    });
    onLoad([this] {
        // For Yes it is enough to select the option, because the refill above then fills the
        // boxes. For No they are emptied here, so nothing from a work shown earlier stays visible
        // in the greyed boxes.
        if (work.commercial_exploit) {
            exploit_->select(0);
            return;
        }
        // The cast gives all four list elements the same pointer type, without which the braced
        // list could not be deduced.
        for (QLineEdit *box : {date_.month, date_.day, date_.year, static_cast<QLineEdit *>(nation_)})
            box->clear();
        citizen_->setText(kCountryPlaceholder);
        domicile_->setText(kCountryPlaceholder);
        exploit_->select(1);
    });
    onStore([this] {
        work.commercial_exploit = exploited();
        // No wipes the whole answer, so the record cannot hold a date or country beside a No. A
        // date of 0/0/0 counts as not stored: after a stored No, switching to Yes offers today's
        // date.
        if (!exploited()) {
            work.exploit_month = work.exploit_day = work.exploit_year = 0;
            work.exploit_nation.clear();
            work.exploit_nationality.clear();
            work.exploit_domicile.clear();
            return;
        }
        // A blank date box keeps what was stored (Back and Save need no full date).
        auto keep = [](QLineEdit *box, std::int16_t &field) {
            // If the stored month is 3 and its box is blanked, the record still says 3 after Back.
            // A four-digit year is at most 9999, which fits the 16-bit field.
            if (!isBlank(box))
                field = static_cast<std::int16_t>(numberIn(box));
        };
        keep(date_.month, work.exploit_month);
        keep(date_.day, work.exploit_day);
        keep(date_.year, work.exploit_year);
        // Unlike the date parts, these three are written as they stand, so emptying a box also
        // empties the field.
        work.exploit_nation = nation_->value();
        work.exploit_nationality = citizen_->value();
        work.exploit_domicile = domicile_->value();
    });

    // The checks on this page run only for Yes, since the greyed boxes of a No are normally blank
    // and would block Next. currentYear() is called inside the lambda, so the limit is the year at
    // the time of checking and not the year in which the page was built.
    check([this] { return checkDate(date_, exploitDate, currentYear()); }).onlyWhen([this] { return exploited(); });
    check([this] { return !isBlank(nation_); }, nation_,
          "You must enter the Nation of the first commercial exploitation.")
        .onlyWhen([this] { return exploited(); });
    check([this] { return checkCountries(citizen_, domicile_, exploitCountries); }).onlyWhen([this] {
        return exploited();
    });
}

Page frmMwOwner1::backTarget()
{
    // Calling this has a side effect: it leaves a flag in the record. It should therefore be asked
    // for only when Back is really being taken.
    work.mw_owner_back = true;
    return Page::frmMwOwnerInfo2;
}

// ---- Nature of contribution ----

frmMwOwner2::frmMwOwner2(Wizard &wizard) : WizardPage(wizard, Page::frmMwOwner2)
{
    auto contribution =
        textArea("mw_contribution", work.mw_contribution, 368).at(2880, 1200, 6615, 1695).help(contributionHelp);
    contribution->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Label3", "Nature of Contribution", contribution).at(2880, 840, 3000, 255).bold();
    // The counterpart of the deposit button on the title page, with the same order of steps.
    // Passing false marks the contribution, which makes frmMwCon3 return to this page.
    imageButton("cmdConC", "continnature", "Continue Nature of Contribution", [this] {
        store();
        openTrip(work, false);
        goTo(Page::frmMwCon3);
    })->setGeometry(twips(2880, 2970, 2550, 345));
}

} // namespace tavro
