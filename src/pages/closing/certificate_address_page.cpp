/*
 * Collects the name and address for mailing the certificate and works out which pages come before
 * and after, depending on the type of work. startListAfterThisPage() serves two callers: Next uses
 * the page it returns, while printing needs only its reset of the list. Finding a target is more
 * than a lookup here, because it can also write list positions or back flags into work.
 */
#include "certificate_address_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

const QString kInstruction =
    "Please complete as accurately and clearly as possible.  This information will be displayed in "
    "the windowed envelope for the mailing of copyright certification.";

using W = WorkRecord;
// Pointers to members name the fields without needing a record, so this constant can exist before
// any page or work does.
const AddressDesign address{
    {"cert_addr_street1", &W::cert_addr_street1, 70, {"Street Address", "", "400 Main Street"}},
    {"cert_addr_street2", &W::cert_addr_street2, 70, {"Address Line 2", "", "Media Building 5"}},
    {"cert_addr_apt", &W::cert_addr_apt, 6, {"Apt/Suite", "", "K29"}},
    {"cert_addr_city", &W::cert_addr_city, 30, {"City", "", "San Diego"}},
    {"cert_addr_state", &W::cert_addr_state, 30, {"State", "", "CA"}},
    {"cert_addr_zip", &W::cert_addr_zip, 10, {"Postal Code", "", "50900"}},
    {"cert_addr_country", &W::cert_addr_country, 32, {"Country", "", "United States"}},
    kInstruction};

const ProfileCopy fromProfile[] = {{"cert_mail_name", fullName}};

} // namespace

frmTx14::frmTx14(Wizard &wizard) : ClosingPage(wizard, Page::frmTx14, loadingProfiles(fromProfile))
{
    auto name = textBox("cert_mail_name", work.cert_mail_name, 40)
                    .help({"Certification Name", kInstruction,
                           "Whitfield, Margaret; Carter-Lowe, Daniel; Hensley, Robert III; Marsh, Thomas Sr."});
    AddressBoxes a = addressBoxes(address);

    auto heading =
        label("Label1", "Certificate will be mailed to the address you give below").bold(9.75);
    heading->setMinimumWidth(px(6900));
    // The heading goes in as a line with an empty caption, which lets it be laid out in order with
    // the name and address.
    std::vector<Line> all{{"", {heading}}, {"Certification Name", {name}}};
    for (Line &line : addressLines(a))
        all.push_back(std::move(line));
    lines(all);
}

Page frmTx14::startListAfterThisPage()
{
    // Contributions are tested before photographs: a VA work with both grcp_attached and
    // va_group_photo set goes to frmGrCpInfo.
    bool family = work.work_type == TX || work.work_type == PA || work.work_type == VA;
    if (family && work.grcp_attached) {
        // Number 0 and a cleared back flag start the list at its first record, whatever position
        // an earlier visit left.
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

// Going back into a list sets its back flag, the opposite of the reset made on the way forward. A
// list with no records is passed over: with num_authors at 0, a CON work returns to frmAuthorNum
// instead of frmAuthorInfo, and RECON treats its group renewals the same way.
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
