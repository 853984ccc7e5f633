// The one table from a window's name to its class.

#include "window_table.h"

#include "forms/addendum/addendum_pages.h"
#include "forms/renewal/renewal_pages.h"
#include "pages/basic/derivation_page.h"
#include "pages/basic/group_question_page.h"
#include "pages/basic/previous_registration_page.h"
#include "pages/basic/publication_page.h"
#include "pages/basic/title_pa_page.h"
#include "pages/basic/title_sr_page.h"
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
    default: return nullptr;
    }
}

} // namespace tavro
