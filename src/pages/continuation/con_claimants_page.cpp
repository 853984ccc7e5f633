#include "con_claimants_page.h"

#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

using enum WorkType;

namespace {

const Help referenceHelp{
    "Reference 1 claimant",
    "To ensure that the continuation sheet correctly identifies it's corresponding basic application, you "
    "must also enter the name and address of at least (1) copyright claimant from the corresponding basic "
    "application.",
    "Marian Holt, 14 Larch Lane, Dover, DE 19901"};

const Help furtherHelp{
    "Additional Claimants",
    "If more space is needed, provide additional claimant information here.  Continuation information will "
    "appear in the appropriate location of the continuation sheet as provided.",
    "Tobias Wren, 220 Quarry Road, Ithaca, NY 14850"};

// A further claimant as one line: the organization when there is one, the name and
// the address, the second line and the apartment only when given.
std::string claimantLine(const Profile &p)
{
    std::string line;
    if (!p.prof_org.empty())
        line += p.prof_org + ", ";
    line += fullName(p) + ", " + p.prof_street1 + ", ";
    if (!p.prof_street2.empty())
        line += p.prof_street2 + ", ";
    if (!p.prof_apt.empty())
        line += "Apt " + p.prof_apt + ", ";
    return line + p.prof_city + ", " + p.prof_state + " " + p.prof_zip;
}

// Form CON takes the name into its reference claimant. A basic form's fourth
// claimant replaces the further box; from the fifth on, the claimants collect.
const ProfileCopy fromProfile[] = {
    {"con_claimants", fullName, nullptr, [](const WorkRecord &w) { return w.work_type == CON; }},
    {"con_claimants2", claimantLine, nullptr,
     [](const WorkRecord &w) { return w.work_type != CON && w.num_claimants == 4; }},
    {"con_claimants2", claimantLine, ";  ",
     [](const WorkRecord &w) { return w.work_type != CON && w.num_claimants > 4; }},
};

} // namespace

std::string claimantReference(const WorkRecord &work)
{
    std::string text;
    if (!isBlankText(work.claimant1_org))
        text = work.claimant1_org + ", ";
    text += work.claimant1_name + ", " + work.claimant1_addr_street1;
    const std::pair<const char *, const std::string *> parts[] = {
        {", ", &work.claimant1_addr_street2}, {", Apt/Suite ", &work.claimant1_addr_apt},
        {", ", &work.claimant1_addr_city},    {", ", &work.claimant1_addr_state},
        {", ", &work.claimant1_addr_zip},     {", ", &work.claimant1_addr_country}};
    for (const auto &[prefix, value] : parts)
        if (!isBlankText(*value))
            text += prefix + *value;
    return text;
}

frmCon3::frmCon3(Wizard &wizard)
    : ContinuationPage(wizard, Page::frmCon3, loadingProfiles(fromProfile))
{
    label("reflabel", "Reference one Copyright Claimant from continuing form").at(centred(4695), 720, 4695, 255);
    // The reference claimant is filled and stored by the rules below, not by a binding.
    reference_ = textArea("con_claimants", referenceShown_, 167).at(3960, 960, 4575, 495).help(referenceHelp);
    field<QLabel>("reflabel")->setBuddy(reference_);
    label("Label1", "Enter Additional Copyright Claimant(s)").at(centred(3255), 1680, 3255, 255);
    further_ = textArea("con_claimants2", work.con_claimants2, 4150).at(2760, 1920, 6855, 3690).help(furtherHelp);
    further_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field<QLabel>("Label1")->setBuddy(further_);

    onLoad([this] {
        if (inFormCon())
            reference_->setValue(work.con_claimants);
    });
    // Every way out stores the further claimants by one rule, so that a text typed and
    // then erased is withdrawn: a blank box stores no text and no continued claimants.
    // The reference claimant alone never marks claimants as continued.
    onStore([this] {
        referenceBefore_ = work.con_claimants;
        if (inFormCon())
            work.con_claimants = reference_->value();
        std::string text = further_->value();
        work.claimant_con = !isBlankText(text);
        work.con_claimants2 = work.claimant_con ? text : std::string();
    });

    check([this] { return !isBlankText(reference_->value()); }, reference_,
          "You must enter at least one Copyright Claimant from the continuing form, even if you are not "
          "continuing Claimant Information.")
        .onlyWhen([this] { return inFormCon(); });
    check([this] {
        return CheckFailure{isBlankText(further_->value())
                                ? QString("You must enter Claimant Information, since you entered %1 claimants.")
                                      .arg(work.num_claimants)
                                : QString(),
                            further_};
    }).onlyWhen([this] { return !inFormCon(); });
}

void frmCon3::loaded()
{
    if (inFormCon())
        return;
    // A basic form refers to its claimant 1 by itself; the page asks only for the
    // claimants beyond the form's three.
    showAndEnable({field<QLabel>("reflabel"), reference_}, false);
    QLabel *caption = field<QLabel>("Label1");
    if (work.num_claimants == 4)
        caption->setText("Enter last Copyright Claimant's information");
    else if (work.num_claimants > 4)
        caption->setText("Enter remaining Copyright Claimants' information");
    caption->setGeometry(twips(centred(4095), 720, 4095, 255));
    further_->move(further_->x(), px(960));
}

Strip frmCon3::strip() const
{
    if (work.work_type == VA && work.va_group_photo)
        return {.space = "A", .current = 4, .hidden = {12}};
    if (work.work_type == CON)
        return {.space = "A", .current = 2, .hidden = {7, 8, 9, 10, 11, 12}};
    return {.space = "A", .current = 6};
}

Page frmCon3::nextTarget()
{
    if (!inFormCon())
        work.con_claimants = claimantReference(work);
    // Outside Form CON the page always goes on to the transfer page, whether or not
    // the third claimant page left its mark.
    if (!inFormCon() || !work.con3_caller_form.empty())
        return Page::frmTx10;
    if (work.con_type == 12) {
        work.authornum_caller_form = "frmCon3";
        return Page::frmAuthorNum;
    }
    return Page::frmCon4;
}

void frmCon3::recordForPrint()
{
    if (!inFormCon())
        work.con_claimants = claimantReference(work);
    if (work.con3_caller_form.empty() && work.con_type == 12)
        work.authornum_caller_form = "frmCon3";
}

Page frmCon3::backTarget()
{
    // Back keeps the stored reference where its box is blank.
    if (inFormCon()) {
        if (isBlankText(reference_->value()))
            work.con_claimants = referenceBefore_;
        return Page::frmCon2;
    }
    if (work.claimant_con)
        work.con_claimants = claimantReference(work);
    work.con3_caller_form.clear();
    return Page::frmClaimant3;
}

} // namespace tavro
