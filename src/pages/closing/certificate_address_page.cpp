#include "certificate_address_page.h"

#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

using enum WorkType;

namespace {

const QString kInstruction =
    "Please complete as accurately and clearly as possible.  This information will be displayed in "
    "the windowed envelope for the mailing of copyright certification.";

using W = WorkRecord;
using P = Profile;
const AddressBox boxes[] = {
    {"cert_mail_name", 40, &W::cert_mail_name, "Certification Name",
     "Whitfield, Margaret; Carter-Lowe, Daniel; Hensley, Robert III; Marsh, Thomas Sr.", fullName},
    {"cert_addr_street1", 70, &W::cert_addr_street1, "Street Address", "400 Main Street",
     &P::prof_street1},
    {"cert_addr_street2", 70, &W::cert_addr_street2, "Address Line 2", "Media Building 5",
     &P::prof_street2},
    {"cert_addr_apt", 6, &W::cert_addr_apt, "Apt/Suite", "K29", &P::prof_apt},
    {"cert_addr_city", 30, &W::cert_addr_city, "City", "San Diego", &P::prof_city},
    {"cert_addr_state", 30, &W::cert_addr_state, "State", "CA", &P::prof_state},
    {"cert_addr_zip", 10, &W::cert_addr_zip, "Postal Code", "50900", &P::prof_zip},
    {"cert_addr_country", 32, &W::cert_addr_country, "Country", "United States", &P::prof_country},
};

} // namespace

frmTx14::frmTx14(Wizard &wizard) : ClosingPage(wizard, Page::frmTx14, addressOptions(boxes))
{
    std::vector<TextBox *> made = addressBoxes(boxes, kInstruction);

    auto heading =
        label("Label1", "Certificate will be mailed to the address you give below").bold(9.75);
    heading->setMinimumWidth(px(6900));
    lines({{"", {heading}},
           {"Certification Name", {made[0]}},
           {"Street Address", {made[1]}},
           {"Address Line 2", {made[2]}},
           {"Apt/Suite", {made[3], beside("lblCity", "City", made[4]), made[4]}},
           {"State/Province", {made[5], beside("lblZip", "Postal Code", made[6]), made[6]}},
           {"Country", {made[7]}}});
}

Page frmTx14::startListAfterThisPage()
{
    bool family = work.work_type == TX || work.work_type == PA || work.work_type == VA;
    if (family && work.grcp_attached) {
        work.cur_contribution_num = 0;
        work.contribution_back = false;
        return Page::frmGrCpInfo;
    }
    if (work.work_type == VA && work.va_group_photo) {
        work.cur_photo_num = 0;
        work.photo_back = false;
        return Page::frmGrPphInfo;
    }
    return Page::frmPrint;
}

Page frmTx14::nextTarget()
{
    // The Addendum follows a renewal whose first term was not registered.
    if (work.work_type == RE && work.re_orig_reg == 1)
        return Page::frmReA1;
    return startListAfterThisPage();
}

Page frmTx14::backTarget()
{
    switch (work.work_type) {
    case GRPPHCON: work.photo_back = true; return Page::frmGrPphInfo;
    case RE: return Page::frmReCertification;
    case GATT:
    case GATTGRP: return Page::frmGattCertification;
    case MW:
    case SEG:
    case GDN: return Page::frmCertification1;
    case CON:
        if (work.num_authors <= 0)
            return Page::frmAuthorNum;
        work.author_back = true;
        return Page::frmAuthorInfo;
    case CA: return Page::frmCaCertification;
    case RECON:
        if (work.num_group_renewals <= 0)
            return Page::frmReClaimantInfo2;
        work.group_renewal_back = true;
        return Page::frmReGroupInfo;
    default: return Page::frmTx13;
    }
}

} // namespace tavro
