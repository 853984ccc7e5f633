/*
 * Builds the page for the person to consult about an application, then chooses the certification
 * page that follows. Its boxes write to the work record, and a profile can fill the name, phone,
 * fax and email. The fax area code alone passes through a page member, because its record field
 * may be unset. The form's work type decides where Next leads.
 */
#include "correspondence_page.h"

#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

using enum WorkType;

namespace {

const QString kInstruction =
    "The name (first name followed by last name), address, phone number, fax number, and email "
    "address (if available) of the person to be consulted if correspondence about this application "
    "is becomes necessary.";

using W = WorkRecord;
// Member pointers keep this table free of any one record; the boxes find their fields through the
// page's own record.
const AddressDesign address{
    {"corr_addr_street1", &W::corr_addr_street1, 68, {"Street Address", "", "400 Main Street"}},
    {"corr_addr_street2", &W::corr_addr_street2, 68, {"Address Line 2", "", "Media Building 5"}},
    {"corr_apt", &W::corr_apt, 6, {"Apt/Suite", "", "K29"}},
    {"corr_city", &W::corr_city, 28, {"City", "", "San Diego"}},
    {"corr_state", &W::corr_state, 28, {"State", "", "CA"}},
    {"corr_zip", &W::corr_zip, 10, {"Postal Code", "", "50900"}},
    {"corr_country", &W::corr_country, 32, {"Country", "", "United States"}},
    kInstruction};

using P = Profile;
// Each key must equal the name of a box made in the constructor. The source is a function where
// the text is put together, as with fullName, or else a plain profile field.
const ProfileCopy fromProfile[] = {
    {"corr_name", fullName},
    {"corr_area_code", &P::prof_area_code},
    {"corr_phone_number", &P::prof_phone_number},
    {"corr_fax_area_code", &P::prof_fax_area_code},
    {"corr_fax", &P::prof_fax},
    {"corr_email", &P::prof_email},
};

} // namespace

frmTx12::frmTx12(Wizard &wizard) : ClosingPage(wizard, Page::frmTx12, loadingProfiles(fromProfile))
{
    auto help = [](const char *heading, const char *example) { return Help{heading, kInstruction, example}; };
    auto name = textBox("corr_name", work.corr_name, 52)
                    .help(help("Correspondence Name", "Ann Lee; Tom Bradford Jr.; Grace Whitfield; Samuel Ortiz III"));
    AddressBoxes a = addressBoxes(address);
    // Only the telephone area code takes digits alone; the fax area code takes anything.
    auto areaCode = textBox("corr_area_code", work.corr_area_code, 3).digitsOnly().help(help("Area Code", "207"));
    auto phone = textBox("corr_phone_number", work.corr_phone_number, 15).help(help("Phone Number", "555-7010"));
    // The fax area code may never have been set; it reads as an empty text.
    onLoad([this] { faxAreaCode_ = work.corr_fax_area_code.value_or(""); });
    // The box edits faxAreaCode_, so the member needs the record's value before it is shown and
    // the typed text before it is stored back.
    auto faxAreaCode = textBox("corr_fax_area_code", faxAreaCode_, 3).help(help("Fax Area Code", "207"));
    // Storing always sets the optional: an unset code whose box stays blank comes back as an empty
    // text, not as unset.
    onStore([this] { work.corr_fax_area_code = faxAreaCode_; });
    auto fax = textBox("corr_fax", work.corr_fax, 15).help(help("Fax Number", "555-7015"));
    auto email = textBox("corr_email", work.corr_email, 34)
                     .help(help("Email", "alee@harbourlights.com, tbradford@quarrylane.org, gwhitfield@northgate.net"));

    std::vector<Line> all{{"Correspondence Name", {name}}};
    for (Line &line : addressLines(a))
        all.push_back(std::move(line));
    // The caption shares the row with both boxes, and beside() needs its box, so phone is created
    // before this row.
    all.push_back({"Area Code", {areaCode, beside("lblPhone", "Phone Number", phone), phone}});
    all.push_back({"Fax Area Code", {faxAreaCode, beside("lblFax", "Fax Number", fax), fax}});
    all.push_back({"Email", {email}});
    lines(all);
}

Page frmTx12::nextTarget()
{
    // These cases mirror the table in closing_page.cpp: MW, SEG and GDN have a signer cell there,
    // while RE, GATT, GATTGRP and CA have neither a signer nor a certification cell. A form moved
    // to another page here needs its cell changed too, or closingStrip shows the fallback strip.
    switch (work.work_type) {
    case RE: return Page::frmReCertification;
    case GATT:
    case GATTGRP: return Page::frmGattCertification;
    case MW:
    case SEG:
    case GDN: return Page::frmCertification1;
    case CA: return Page::frmCaCertification;
    default: return Page::frmTx13;
    }
}

} // namespace tavro
