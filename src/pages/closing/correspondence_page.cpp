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
using P = Profile;
const AddressBox boxes[] = {
    {"corr_name", 52, &W::corr_name, "Correspondence Name",
     "Ann Lee; Tom Bradford Jr.; Grace Whitfield; Samuel Ortiz III", fullName},
    {"corr_addr_street1", 68, &W::corr_addr_street1, "Street Address", "400 Main Street",
     &P::prof_street1},
    {"corr_addr_street2", 68, &W::corr_addr_street2, "Address Line 2", "Media Building 5",
     &P::prof_street2},
    {"corr_apt", 6, &W::corr_apt, "Apt/Suite", "K29", &P::prof_apt},
    {"corr_city", 28, &W::corr_city, "City", "San Diego", &P::prof_city},
    {"corr_state", 28, &W::corr_state, "State", "CA", &P::prof_state},
    {"corr_zip", 10, &W::corr_zip, "Postal Code", "50900", &P::prof_zip},
    {"corr_country", 32, &W::corr_country, "Country", "United States", &P::prof_country},
    {"corr_area_code", 3, &W::corr_area_code, "Area Code", "207", &P::prof_area_code},
    {"corr_phone_number", 15, &W::corr_phone_number, "Phone Number", "555-7010",
     &P::prof_phone_number},
    {"corr_fax_area_code", 3, nullptr, "Fax Area Code", "207", &P::prof_fax_area_code},
    {"corr_fax", 15, &W::corr_fax, "Fax Number", "555-7015", &P::prof_fax},
    {"corr_email", 34, &W::corr_email, "Email",
     "alee@harbourlights.com, tbradford@quarrylane.org, gwhitfield@northgate.net", &P::prof_email},
};

} // namespace

frmTx12::frmTx12(Wizard &wizard) : ClosingPage(wizard, Page::frmTx12, addressOptions(boxes))
{
    // The fax area code may never have been set; it reads as an empty text.
    onLoad([this] { faxAreaCode_ = work.corr_fax_area_code.value_or(""); });
    std::vector<TextBox *> made = addressBoxes(boxes, kInstruction, &faxAreaCode_);
    onStore([this] { work.corr_fax_area_code = faxAreaCode_; });
    // Only the telephone area code takes digits alone; the fax area code takes anything.
    made[8]->filter().accept.kind = Accept::Digits;

    lines({{"Correspondence Name", {made[0]}},
           {"Street Address", {made[1]}},
           {"Address Line 2", {made[2]}},
           {"Apt/Suite", {made[3], beside("lblCity", "City", made[4]), made[4]}},
           {"State/Province", {made[5], beside("lblZip", "Postal Code", made[6]), made[6]}},
           {"Country", {made[7]}},
           {"Area Code", {made[8], beside("lblPhone", "Phone Number", made[9]), made[9]}},
           {"Fax Area Code", {made[10], beside("lblFax", "Fax Number", made[11]), made[11]}},
           {"Email", {made[12]}}});
}

Page frmTx12::nextTarget()
{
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
