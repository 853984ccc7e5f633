#include "certification_page.h"

#include "core/box_prompts.h"
#include "core/forms.h"

namespace tavro {

namespace {

// The agent box shows this until a principal's name is typed; Next refuses it.
const QString kPrincipalPlaceholder = QString::fromUtf8(prompt::kClaimantPrincipal);

const QString kCertifyInstruction =
    "The application cannot be accepted unless it bears the date and the handwritten signature of "
    "the author, copyright claimant, owner of exclusive right(s), or of the duly authorized agent "
    "of "
    "the author, claimant, or owner of exclusive right(s). Select the appropriate signing "
    "declaration or enter the name of the author or claimant you represent.";
const QString kCertifyExample =
    "Whitfield, Margaret; Carter-Lowe, Daniel; Hensley, Robert III; Marsh, Thomas Sr.";

const Help principalHelp{"", kCertifyInstruction, "Daniel Carter for Bright Harbor Pictures"};
const Help nameHelp{
    "Name",
    "Type your name here; a space for your handwritten signature is provided on your "
    "completed application when printed.",
    "Mark Twain, Emily Dickinson, Walt Whitman, Jane Austen"};
const Help dateHelp{"Date", "Date application is signed.", "7/22/2002"};
const Help signerHelp{
    "Name of Signer",
    "The application cannot be accepted unless it bears the date and the handwritten signature of "
    "the author, copyright claimant, owner of exclusive right(s), or of the duly authorized agent "
    "of "
    "the author, claimant, or owner of exclusive right(s). Please enter the name of person who "
    "will "
    "sign to certify the printed form.",
    "Margaret Whitfield"};

// Blank as the certification checks mean it: nothing but spaces.
bool blank(const TextBox *box)
{
    return trimBlanks(box->value()).empty();
}

// Profiles > Load on the certification pages fills the signer's name only.
const ProfileCopy fromProfile[] = {{"app_name", fullName}};

} // namespace

frmTx13::frmTx13(Wizard &wizard) : ClosingPage(wizard, Page::frmTx13, loadingProfiles(fromProfile))
{
    label("Label1", "I, the undersigned, hereby certify that I am the")
        .at(2760, 720, 6855, 255)
        .bold();
    cert_ = options("cert", {"Author", "Other copyright claimant", "Owner of exclusive right(s)",
                             "Authorized agent of"});
    for (int i = 0; i < 4; ++i)
        cert_->buttons()[i]->setGeometry(twips(2880, 1080 + 330 * i, i == 3 ? 2040 : 3600, 285));
    // Choosing a capacity, by a click or by the page's own loading, shows its help.
    connect(cert_, &OptionGroup::chosen, this,
            [this] { populate_instruct_examples(kCertifyInstruction, "", kCertifyExample); });

    // The agent box shows the stored principal only while the agent option is the
    // stored choice, and stores it only with that option chosen.
    onLoad([this] {
        principal_ = work.cert == 4 ? work.cert_name : kPrincipalPlaceholder.toStdString();
    });
    auto principal =
        textBox("cert_name", principal_, 36).at(4980, 2070, 4635, 285).help(principalHelp);
    principal->setAccessibleName("Name of the author or claimant the agent acts for");
    label("Label6",
          "of the work identified in this application and that the statements made by me in this "
          "application are correct to the best of my knowledge.")
        .at(2760, 2520, 6855, 495);

    auto name = textBox("app_name", work.app_name, 40).at(3480, 3270, 3255, 285).help(nameHelp);
    label("Label7", "Name", name).at(2760, 3300, 660, 255).bold();
    auto date = textBox("app_date", work.app_date, 10).at(7620, 3270, 1335, 285).help(dateHelp).dateText();
    label("Label8", "Date", date).at(6960, 3300, 600, 255).bold();
    label("Label2", "mm/dd/yyyy").at(7620, 3600, 1335, 255).small();

    // With no capacity chosen, the stored capacity and principal stay as they were.
    onLoad([this] {
        if (work.cert >= 1 && work.cert <= 4)
            cert_->select(work.cert - 1);
        else
            cert_->clear();
    });
    onStore([this] {
        int chosen = cert_->selected();
        if (chosen < 0)
            return;
        work.cert = static_cast<std::int16_t>(chosen + 1);
        if (chosen == 3)
            work.cert_name = principal_;
    });
    // An empty date of signing shows today's.
    onLoad([this] {
        if (work.app_date.empty()) {
            LocalTime today = program.desktop.now();
            field<TextBox>("app_date")
                ->setText(QString::fromStdString(formatDate(today.month, today.day, today.year)));
        }
    });

    check([this] { return cert_->selected() >= 0; }, nullptr,
          "You must select who you are certifying as.");
    check([name] { return !blank(name); }, nullptr, "You must enter your Name to certify.");
    check([date] { return !blank(date); }, nullptr, "You must enter the Date to continue.");
    check([principal] { return !blank(principal) && principal->text() != kPrincipalPlaceholder; },
          principal, "Please enter the name of author or other copyright claimant.")
        .onlyWhen([this] { return cert_->selected() == 3; });
}

frmCertification1::frmCertification1(Wizard &wizard)
    : ClosingPage(wizard, Page::frmCertification1, loadingProfiles(fromProfile))
{
    auto name = textBox("app_name", work.app_name, 40).help(signerHelp);
    lines({{"Name of signer", {name}}});
    check([name] { return !blank(name); }, name, "You must enter your Name to certify.");
}

} // namespace tavro
