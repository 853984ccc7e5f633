/*
 * Takes the signer's capacity, name and date. The capacity is an option index on the page and that
 * index plus one in the record, so load and store rules translate between them. The agent's
 * principal has a box that starts with a prompt, and it passes through a string of the page so
 * that the prompt is not taken for an answer. The checks then refuse a missing capacity, name or
 * date, and an agent without a principal.
 */
#include "ca_certification_page.h"

#include "core/box_prompts.h"
#include "core/desktop.h"
#include "core/forms.h"

namespace tavro {

namespace {

// The capacities a signer certifies in; the record keeps the index plus one.
const Help capacityHelp[] = {
    {"Author", "Work Creator.", "Harriet Vale"},
    {"Copyright Claimant",
     "Person, entity or corporation other than the author claiming copyright to the work.",
     "Northgate Press, Alder & Finch Ltd., Kestrel Media Group, John Doe"},
    {"Owner of Exclusive Right(s)",
     "Person(s), corporation(s), or entity(ies) other than the author with rights to reproduce, prepare "
     "derivatives, distribute copies, perform publicly, or display the copyrighted work.",
     "Silverline Records, Harbor Broadcasting, Meridian Pictures"},
    {"Authorized Agent of",
     "Person(s) or entity(ies) auhtorized by you to act on your behalf or represent your interests.",
     "Rosa Delgado for Lanternfield Studios"},
};
// The index of the agent in both capacityHelp and the option captions, stored as 4. The two lists
// must keep the same order, since one index serves both.
constexpr int kAgent = 3;
// Serves as the starting text of the agent box and as the value its check rejects; both must use
// this one constant.
const QString kAgentPreset = QString::fromUtf8(prompt::kClaimantPrincipal);

const Help nameHelp{"Name",
                    "Type your name here; a space for your handwritten signature is provided on your completed "
                    "application when printed.",
                    "Mark Twain, Emily Dickinson, Walt Whitman, Louisa May Alcott"};
const Help dateHelp{"Date", "Date application is signed.", "12/22/2002"};

// The name here is the one given to the signer's box below, which is filled from the profile's
// full name.
const ProfileCopy fromProfile[] = {{"app_name", fullName}};

} // namespace

frmCaCertification::frmCaCertification(Wizard &wizard)
    : WizardPage(wizard, Page::frmCaCertification, loadingProfiles(fromProfile))
{
    label("Label1", "I, the undersigned, hereby certify that I am the").at(2760, 720, 6855, 255).bold();
    capacity_ = options("cert", {"Author", "Other copyright claimant", "Owner of exclusive right(s)",
                                 "Duly Authorized agent of"});
    // The options stand 360 apart, at 1080, 1440, 1800 and 2160. The agent box at 2520 takes the
    // next step, directly under the agent option.
    for (int i = 0; i < 4; ++i)
        capacity_->buttons()[i]->setGeometry(twips(3000, 1080 + 360 * i, 3600, 285));
    connect(capacity_, &OptionGroup::chosen, this, [this](int index) {
        const Help &h = capacityHelp[index];
        showHelp(h);
    });

    // The agent's principal: shown and stored only while the agent option is chosen.
    agent_ = textBox("cert_name", agentShown_, 36).at(3000, 2520, 5535, 285).help(capacityHelp[kAgent]);
    label("Label6",
          "of the work identified in this application and that the statements made by me in this application "
          "are correct to the best of my knowledge.")
        .at(2760, 2940, 6855, 510);

    signer_ = textBox("app_name", work.app_name, 40).at(3600, 3720, 4335, 285).help(nameHelp);
    label("Label7", "Name", signer_).at(2760, 3750, 735, 255).bold();
    auto date = textBox("app_date", work.app_date, 10).at(3600, 4200, 1335, 285).help(dateHelp).dateText();
    label("Label8", "Date", date).at(2760, 4230, 735, 255).bold();
    label("Label3", "mm/dd/yyyy").at(5040, 4230, 1215, 255).small();

    // The page is first set to no capacity and the prompt, then the record is laid over it. A
    // stored 4 selects index 3 and brings in the saved principal; a stored 2 selects index 1 and
    // leaves the prompt; 0 or a number above 4 selects nothing.
    onLoad([this, date] {
        capacity_->clear();
        agent_->setText(kAgentPreset);
        if (work.cert >= 1 && work.cert <= 4) {
            capacity_->select(work.cert - 1);
            if (work.cert - 1 == kAgent)
                agent_->setValue(work.cert_name);
        }
        // Today's date is offered only when the record has none, so a date already given is not
        // replaced on a later visit.
        if (work.app_date.empty()) {
            LocalTime today = program.desktop.now();
            date->setText(QString::fromStdString(formatDate(today.month, today.day, today.year)));
        }
    });
    // Without a choice the record keeps its former capacity. The principal is written only for an
    // agent, which keeps the prompt out of the record under the other three capacities.
    onStore([this] {
        int chosen = capacity_->selected();
        if (chosen < 0)
            return;
        work.cert = static_cast<std::int16_t>(chosen + 1);
        if (chosen == kAgent)
            work.cert_name = agent_->value();
    });

    check([this] { return capacity_->selected() >= 0; }, nullptr, "You must select who you are certifying as.");
    // Blanks alone and the untouched prompt both count as no entry. The prompt is present under
    // every capacity that is not the agent's, so without onlyWhen this check would stop those
    // signers too.
    check([this] { return agent_->text().trimmed() != "" && agent_->text() != kAgentPreset; }, agent_,
          "Please enter the name of author or other copyright claimant, or owner of exclusive right(s).")
        .onlyWhen([this] { return capacity_->selected() == kAgent; });
    check([this] { return !isBlank(signer_); }, signer_, "You must enter your Name to certify.");
    // The date box is a local of this constructor, so it is looked up by name. The lookup in the
    // last argument runs at once, so this line must stay below the creation of "app_date".
    check([this] { return !isBlank(field<TextBox>("app_date")); }, field<TextBox>("app_date"),
          "You must enter a date to proceed.");
}

} // namespace tavro
