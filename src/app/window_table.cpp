// The one table from a window's name to its class.

#include "window_table.h"

#include "forms/corrections/ca_amplification_page.h"
#include "forms/corrections/ca_certification_page.h"
#include "forms/corrections/ca_continuation_page.h"
#include "forms/corrections/ca_correction_page.h"
#include "forms/corrections/ca_registration_page.h"
#include "pages/basic/derivation_page.h"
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
#include "shell/circulars.h"
#include "shell/form_chooser_page.h"
#include "shell/opening_screen.h"
#include "shell/profile_windows.h"
#include "shell/registration_choice_page.h"
#include "shell/small_windows.h"

namespace tavro {

Window *makeWindow(Wizard &wizard, Page page)
{
    switch (page) {
    case Page::frmSplash: return new frmSplash(wizard);
    case Page::frmTavroluneOpen: return new OpeningScreen(wizard);
    case Page::frmWorkType: return new frmWorkType(wizard);
    case Page::frmChooseForm: return new frmChooseForm(wizard);
    case Page::frmAbout: return new frmAbout(wizard);
    case Page::frmNewProfile: return new frmNewProfile(wizard);
    case Page::frmSaveProfile: return new frmSaveProfile(wizard);
    case Page::frmCirculars: return new frmCirculars(wizard);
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
    case Page::frmWorkPa: return new frmWorkPa(wizard);
    case Page::frmTitleSr: return new frmTitleSr(wizard);
    case Page::frmGrCpQ: return new frmGrCpQ(wizard);
    case Page::frmTitleVa: return new frmTitleVa(wizard);
    case Page::frmTitleSe: return new frmTitleSe(wizard);
    case Page::Form3: return new Form3(wizard);
    case Page::frmTx4: return new frmTx4(wizard);
    // The continuation sheet, and Form CA.
    case Page::frmCon1: return new frmCon1(wizard);
    case Page::frmCon2: return new frmCon2(wizard);
    case Page::frmCon3: return new frmCon3(wizard);
    case Page::frmCon4: return new frmCon4(wizard);
    case Page::frmCa1: return new frmCa1(wizard);
    case Page::frmCa2: return new frmCa2(wizard);
    case Page::frmCa3: return new frmCa3(wizard);
    case Page::frmCa4: return new frmCa4(wizard);
    case Page::frmCaCertification: return new frmCaCertification(wizard);
    default: return nullptr;
    }
}

} // namespace tavro
