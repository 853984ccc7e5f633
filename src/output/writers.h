#pragma once
// The writers: one function per official form, from the work record to the sheet's
// field names and values. Each takes its own copy of the record, since stepping
// through a list loads records into the current-record fields; printing never
// changes an answer.

#include <span>

#include "core/work_record.h"
#include "address.h"
#include "sheet.h"

namespace tavro::output {

// The blank form of Form TX, PA, SR, VA or SE ("formtx.pdf"); null for any other form.
const char *basicFormFile(WorkType form);
// The sheet of Form TX, PA, SR, VA or SE, whichever `form` is.
Sheet writeBasicForm(WorkRecord work, WorkType form);
// One Form GR/CP sheet, its first row after `contributionOffset` contributions.
Sheet writeGrCpForm(WorkRecord work, int contributionOffset);
// One Form CON sheet of a kind (1 title, 2 claimants, 3 derivation, 4 authors only,
// 0 nothing continued), its authors after `authorsPrinted`.
Sheet writeConSheet(WorkRecord work, int kind, int authorsPrinted);

// The claimant text of a main form's space 4, and of a CON sheet's header.
std::string claimantsText(const WorkRecord &work);
std::string conClaimantsText(const WorkRecord &work);
// The certificate's mailing address: name, street line and city line, under the
// names the sheet gives its three boxes.
struct MailingBoxes {
    const char *name = "mailing name", *street = "street", *city = "city zip";
};
void addMailingAddress(Sheet &sheet, const WorkRecord &work, const MailingBoxes &boxes = {});

// The person to contact about the application, and the deposit account, as a sheet
// lists them: one row a box, under the sheet's own name for it, in the order the
// sheet writes them. A part with no row is not on that sheet. A telephone or fax
// number goes in one box as "512-555", or in two with the area code in its own.
enum class ContactPart {
    Name,
    AddressLine,          // the address, or one line of it, in the row's style
    Street1,              // the first street line alone, as typed
    City, State, Zip,     // each in a box of its own, written only when typed
    Phone, Fax,           // area code and number joined with a dash
    PhoneArea, PhoneNumber, FaxArea, FaxNumber,
    Email,
    DepositName, DepositAccount,
    Unticked,             // a box on the sheet the program never ticks
};
struct ContactBox {
    ContactPart part;
    const char *name;
    AddressStyle style = {}; // an AddressLine's
};
void addContact(Sheet &sheet, const WorkRecord &work, std::span<const ContactBox> boxes);

// One GR/PPh/CON sheet: up to 17 photographs after `photoOffset`.
Sheet writeGrPphConSheet(WorkRecord work, int photoOffset);
// Form RE with its first three renewal claimants and first four group works.
Sheet writeReForm(WorkRecord work);
// The Addendum to Form RE.
Sheet writeReaForm(WorkRecord work);
// One Form RE/CON sheet: up to six claimants and twelve works after those printed.
Sheet writeReConSheet(WorkRecord work, int reclaimantsPrinted, int groupRenewalsPrinted);
// Form GATT with its first two authors.
Sheet writeGattForm(WorkRecord work);
// Form GATT/GRP with its first two authors and ten titles.
Sheet writeGattGrpForm(WorkRecord work);
// A Form GATT/CON sheet: kind 0 on its own, 1 after Form GATT, 2 after Form
// GATT/GRP; the parts on its front and back (1 authors, 2 owners, 3 limitation,
// 4 group titles; 0 none).
Sheet writeGattConSheet(WorkRecord work, int kind, int front, int back);
// Form MW with its first owner.
Sheet writeMwForm(WorkRecord work);
// A Form MW/CON sheet: part 1 nature of deposit, 2 nature of contribution, 0
// none; owners after `ownerOffset` (10000: no owners on this sheet).
Sheet writeMwConSheet(WorkRecord work, int part, int ownerOffset);
Sheet writeCaForm(WorkRecord work);
// One Form SE/Group sheet: up to 14 issues after `serialOffset`.
Sheet writeSeGroupForm(WorkRecord work, int serialOffset);
Sheet writeGdnForm(WorkRecord work);

} // namespace tavro::output
