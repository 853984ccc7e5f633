// Form CA, the supplementary registration that corrects or amplifies a basic
// registration. A continued title goes on a Form CON sheet.

#include "core/box_prompts.h"
#include "address.h"
#include "fdf.h"
#include "writers.h"

namespace tavro::output {

Sheet writeCaForm(WorkRecord w)
{
    Sheet sheet{"formca.pdf", {}, "formca.fdf"};
    sheet.add("Title", w.title);
    sheet.add("Registration Number", w.ca_reg_number);
    sheet.add("Year od Basic Registration", number(w.ca_reg_year));
    sheet.add("Names", w.ca_author_names);
    sheet.add("Names 2", w.ca_claimant_names);
    // Space B, the correction; space C, the amplification; space D, either continued.
    sheet.add("Line Number", w.ca_line_number);
    sheet.add("Line Heading", w.ca_line_heading);
    sheet.add("Incoreect Info", w.ca_incorrect_info);
    sheet.add("Corrected Info", w.ca_correct_info);
    sheet.add("Explanation", w.ca_explanation);
    sheet.add("Line Number 2", w.ca_amp_line_number);
    sheet.add("Line Heading 2", w.ca_amp_line_heading);
    sheet.add("Amplified Explanation", w.ca_amp_info);
    sheet.add("Continuation", w.ca_continuation_info);
    sheet.box("contb", w.ca_continuation == 1);
    sheet.box("contC", w.ca_continuation == 2);

    using enum ContactPart;
    static const ContactBox contact[] = {
        {AddressLine, "Address", AddressStyle::Correspondence},
        {PhoneArea, "areac"}, {PhoneNumber, "phone #"}, {FaxArea, "faxc"}, {FaxNumber, "fax #"},
        {Email, "email address"},
        {DepositName, "Name on Account"}, {DepositAccount, "Account Number"},
    };
    addContact(sheet, w, contact);

    // Certification: all four boxes; the principal only while the agent is chosen.
    sheet.box("author", w.cert == 1);
    sheet.box("other", w.cert == 2);
    sheet.box("exclusive rights", w.cert == 3);
    sheet.box("duly", w.cert == 4);
    if (w.cert == 4)
        sheet.add("Name of author", blankPrincipalPrompt(w.cert_name, prompt::kClaimantPrincipal));
    sheet.add("Typed name", w.app_name);
    sheet.add("date", w.app_date);
    addMailingAddress(sheet, w, {"Name", "Address2", "City/State"});
    return sheet;
}

} // namespace tavro::output
