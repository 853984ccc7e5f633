// The one table from a window's name to its class.

#include "window_table.h"

#include "forms/restored/gatt_author_page.h"
#include "forms/restored/gatt_count_pages.h"
#include "forms/restored/gatt_owners_page.h"
#include "forms/restored/gatt_publication_page.h"
#include "forms/restored/gatt_title_page.h"
#include "forms/restored/gattcon_pages.h"
#include "forms/restored/gattgrp_pages.h"
#include "forms/groups/contribution_group_pages.h"
#include "forms/groups/photo_group_pages.h"
#include "forms/groups/va_group_author_page.h"
#include "forms/groups/va_group_publication_page.h"
#include "forms/groups/va_group_title_page.h"
#include "forms/serials/serial_group_pages.h"
#include "forms/addendum/addendum_pages.h"
#include "forms/maskworks/form_mw_pages.h"
#include "forms/maskworks/form_mwcon_pages.h"
#include "forms/maskworks/owner_pages.h"
#include "forms/renewal/renewal_pages.h"
#include "forms/corrections/ca_amplification_page.h"
#include "forms/corrections/ca_certification_page.h"
#include "forms/corrections/ca_continuation_page.h"
#include "forms/corrections/ca_correction_page.h"
#include "forms/corrections/ca_registration_page.h"
#include "interview/interview_start_page.h"
#include "interview/question_page.h"
#include "interview/recommendation_page.h"
#include "pages/basic/derivation_page.h"
#include "pages/basic/group_photos_question_page.h"
#include "pages/basic/group_question_page.h"
#include "pages/basic/previous_registration_page.h"
#include "pages/basic/publication_page.h"
#include "pages/basic/title_pa_page.h"
#include "pages/basic/title_sr_page.h"
#include "pages/continuation/con_claimants_page.h"
#include "pages/continuation/con_derivation_page.h"
#include "pages/continuation/con_start_page.h"
#include "pages/continuation/con_title_page.h"
#include "pages/basic/title_tx_page.h"
#include "pages/basic/title_va_se_pages.h"
#include "pages/closing/certificate_address_page.h"
#include "pages/closing/certification_page.h"
#include "pages/closing/correspondence_page.h"
#include "pages/closing/deposit_page.h"
#include "pages/people/claimant_page.h"
#include "pages/people/author_page.h"
#include "pages/people/count_page.h"
#include "pages/people/transfer_page.h"
#include "pages/print/print_page.h"
#include "shell/circulars.h"
#include "shell/form_chooser_page.h"
#include "shell/opening_screen.h"
#include "shell/profile_windows.h"
#include "shell/registration_choice_page.h"
#include "shell/small_windows.h"

namespace tavro {

// Maps a page name to a newly allocated window by one switch. Nothing is cached, so two calls with
// the same name give two separate windows, and the bare pointer is handed over without being kept
// here. main() gives this function to the Wizard. An exception from a window's constructor passes
// through to the caller.
Window *makeWindow(Wizard &wizard, Page page)
{
    // Qualified names such as Page::frmSplash are the labels, bare ones such as frmSplash the
    // classes. A second case for the same name does not compile; the order of the cases has no
    // effect on the result.
    switch (page) {
    case Page::frmSplash: return new frmSplash(wizard);
    // start() falls back on this name when no window but the splash is visible, so this entry must
    // keep giving a window.
    case Page::frmTavroluneOpen: return new OpeningScreen(wizard);
    case Page::frmWorkType: return new frmWorkType(wizard);
    case Page::frmChooseForm: return new frmChooseForm(wizard);
    case Page::frmAbout: return new frmAbout(wizard);
    // start() opens this name for a command line that contains ".tvp", once the profile has been
    // opened.
    case Page::frmNewProfile: return new frmNewProfile(wizard);
    case Page::frmSaveProfile: return new frmSaveProfile(wizard);
    case Page::frmCirculars: return new frmCirculars(wizard);
    // Eleven names share CircularsWindow. The empty labels fall through to one return, which
    // passes the page along, so that the window can tell which name it was made for. frmCirculars
    // above is a class apart and takes no page.
    case Page::frmCircTx:
    case Page::frmCircPa:
    case Page::frmCircSr:
    case Page::frmCircVa:
    case Page::frmCircSe:
    case Page::frmCircSeg:
    case Page::frmCircGrcp:
    case Page::frmCircGdn:
    case Page::frmCircRe:
    case Page::frmCircMw:
    case Page::frmCircGatt: return new CircularsWindow(wizard, page);
    case Page::Form1: return new Form1(wizard);
    case Page::Form2: return new Form2(wizard);
    // Restored works: Forms GATT, GATT/GRP and GATT/CON.
    case Page::frmTitleGatt: return new GattTitlePage(wizard);
    // The class names of this group do not repeat the page names; this table is what ties frmGatt1
    // to GattPublicationPage.
    case Page::frmGatt1: return new GattPublicationPage(wizard);
    case Page::frmGattA1: return new GattAuthorPage(wizard);
    // One class serves both names, hence the page argument: without it the two windows would be
    // built from identical arguments.
    case Page::frmGattAuthors:
    case Page::frmGattGrpNum: return new GattCountPage(wizard, page);
    case Page::frmGatt2: return new GattOwnersPage(wizard);
    case Page::frmGatt3: return new GattLimitationPage(wizard);
    case Page::frmGattCertification: return new GattCertificationPage(wizard);
    case Page::frmGattCon: return new GattConTitlePage(wizard);
    case Page::frmGattCon2: return new GattConSpacesPage(wizard);
    // Only these two names share a class; frmGattCon and frmGattCon2 above each have their own and
    // take no page.
    case Page::frmGattCon3:
    case Page::frmGattCon4: return new GattContinuedPage(wizard, page);
    case Page::frmGattGrpTitle: return new GattGrpTitlePage(wizard);
    case Page::frmGattGrp1: return new GattGrpDescriptionPage(wizard);
    // The names from here to frmTx4 are outside the restored works group, and each has a class of
    // the same name.
    case Page::frmWorkPa: return new frmWorkPa(wizard);
    case Page::frmTitleSr: return new frmTitleSr(wizard);
    case Page::frmGrCpQ: return new frmGrCpQ(wizard);
    case Page::frmVaGroupPhoto: return new frmVaGroupPhoto(wizard);
    case Page::frmTitleVa: return new frmTitleVa(wizard);
    case Page::frmTitleSe: return new frmTitleSe(wizard);
    case Page::Form3: return new Form3(wizard);
    case Page::frmAuthorNum: return new frmAuthorNum(wizard);
    case Page::frmAuthorInfo: return new frmAuthorInfo(wizard);
    case Page::frmTx4: return new frmTx4(wizard);
    // Claimants, the transfer and the closing pages.
    case Page::frmTx9:
    // A call with Page::frmClaimant2 enters here, falls to the return below and hands that same
    // value to ClaimantPage. A return placed between these labels would cut the ones above it off
    // from the shared class.
    case Page::frmClaimant2:
    case Page::frmClaimant3: return new ClaimantPage(wizard, page);
    case Page::frmTx10: return new frmTx10(wizard);
    case Page::frmTx11: return new frmTx11(wizard);
    case Page::frmTx12: return new frmTx12(wizard);
    case Page::frmTx13: return new frmTx13(wizard);
    case Page::frmCertification1: return new frmCertification1(wizard);
    case Page::frmTx14: return new frmTx14(wizard);

    // Printing.
    case Page::frmPrint: return new frmPrint(wizard);

    // Groups of photographs and contributions, and the serial groups.
    case Page::frmTitleGVa: return new frmTitleGVa(wizard);
    // frmGVaAuthorInfo, frmGdnAuthorInfo below and frmAuthorInfo above are three classes, not one
    // class told its page.
    case Page::frmGVaAuthorInfo: return new frmGVaAuthorInfo(wizard);
    case Page::frmGVaPublication: return new frmGVaPublication(wizard);
    case Page::frmGrPph1: return new frmGrPph1(wizard);
    case Page::frmGroupPhoto: return new frmGroupPhoto(wizard);
    case Page::frmGrPphInfo: return new frmGrPphInfo(wizard);
    case Page::frmGrCp1: return new frmGrCp1(wizard);
    case Page::frmGrCpInfo: return new frmGrCpInfo(wizard);
    case Page::frmTitleSeGroup: return new frmTitleSeGroup(wizard);
    case Page::frmSeGroupInfo: return new frmSeGroupInfo(wizard);
    case Page::frmSeGroup1: return new frmSeGroup1(wizard);
    case Page::frmTitleGdn: return new frmTitleGdn(wizard);
    case Page::frmGdnAuthorInfo: return new frmGdnAuthorInfo(wizard);
    case Page::frmGdn2: return new frmGdn2(wizard);
    // Mask works: Form MW and Form MW/CON.
    case Page::frmTitleMw: return new frmTitleMw(wizard);
    case Page::frmMwOwnerNum: return new frmMwOwnerNum(wizard);
    case Page::frmMwOwnerInfo: return new frmMwOwnerInfo(wizard);
    // Unlike frmClaimant2 and frmClaimant3, the names ending in 2 here and among the renewal pages
    // have classes of their own.
    case Page::frmMwOwnerInfo2: return new frmMwOwnerInfo2(wizard);
    case Page::frmMwOwner1: return new frmMwOwner1(wizard);
    case Page::frmMwOwner2: return new frmMwOwner2(wizard);
    case Page::frmMwCon1: return new frmMwCon1(wizard);
    case Page::frmMwCon2: return new frmMwCon2(wizard);
    case Page::frmMwCon3: return new frmMwCon3(wizard);
    // Form RE, Form RE/CON and the Addendum to Form RE.
    case Page::frmReClaimantInfo1: return new frmReClaimantInfo1(wizard);
    case Page::frmReClaimantInfo2: return new frmReClaimantInfo2(wizard);
    case Page::frmTitleRe: return new frmTitleRe(wizard);
    case Page::frmReAuthors: return new frmReAuthors(wizard);
    case Page::frmReOrigReg: return new frmReOrigReg(wizard);
    case Page::frmReGroupQ: return new frmReGroupQ(wizard);
    case Page::frmReGroupInfo: return new frmReGroupInfo(wizard);
    case Page::frmReCertification: return new frmReCertification(wizard);
    case Page::frmReCon: return new frmReCon(wizard);
    case Page::frmReCon2: return new frmReCon2(wizard);
    case Page::frmReA1: return new frmReA1(wizard);
    case Page::frmReAAuthors: return new frmReAAuthors(wizard);
    case Page::frmReA2: return new frmReA2(wizard);
    case Page::frmReA3: return new frmReA3(wizard);
    case Page::frmReACertification: return new frmReACertification(wizard);
    // The continuation sheet, and Form CA.
    case Page::frmCon1: return new frmCon1(wizard);
    // A number at the end of a name is no sign of a shared class: the four frmCon names have four
    // classes, so no page is passed.
    case Page::frmCon2: return new frmCon2(wizard);
    case Page::frmCon3: return new frmCon3(wizard);
    case Page::frmCon4: return new frmCon4(wizard);
    case Page::frmCa1: return new frmCa1(wizard);
    case Page::frmCa2: return new frmCa2(wizard);
    case Page::frmCa3: return new frmCa3(wizard);
    case Page::frmCa4: return new frmCa4(wizard);
    case Page::frmCaCertification: return new frmCaCertification(wizard);

    // The interview.
    case Page::frmQuestion1: return new frmQuestion1(wizard);
    // Eleven names share QuestionPage and reach it with their own page value; frmQuestion1 above
    // has its own class and stays out of this run of labels.
    case Page::frmQuestion2:
    case Page::frmQuestionWritten:
    case Page::frmQuestionLiterary:
    case Page::frmQuestionCpu:
    case Page::frmQuestionCpu2:
    case Page::frmQuestionCon:
    case Page::frmQuestionMedia:
    case Page::frmQuestionMusic:
    case Page::frmQuestionMusic2:
    case Page::frmQuestionSerial:
    case Page::frmQuestionSerial2: return new QuestionPage(wizard, page);
    // Fifteen names share RecommendationPage, and the page passed is all that sets one apart from
    // another here: Page::frmTxSummary and Page::frmMwSummary give two objects of one class.
    case Page::frmTxSummary:
    case Page::frmReSummary:
    case Page::frmPaSummary:
    case Page::frmSrSummary:
    case Page::frmVaSummary:
    case Page::frmSeSummary:
    case Page::frmSegSummary:
    case Page::frmGdnSummary:
    case Page::frmConSummary:
    case Page::frmGrpphconSummary:
    case Page::frmMwConSummary:
    case Page::frmReConSummary:
    case Page::frmCaSummary:
    case Page::frmMwSummary:
    case Page::frmGrcpSummary: return new RecommendationPage(wizard, page);
    // Reached by a Page value that has no case above. With this label present, a compiler's usual
    // warning about unhandled enumerators stays silent, so a new name without a case builds and
    // yields null at run time.
    default: return nullptr;
    }
}

} // namespace tavro
