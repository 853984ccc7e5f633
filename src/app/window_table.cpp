// The one table from a window's name to its class.

#include "window_table.h"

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
#include "pages/basic/title_tx_page.h"
#include "pages/basic/title_va_se_pages.h"
#include "pages/print/print_page.h"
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
    case Page::frmVaGroupPhoto: return new frmVaGroupPhoto(wizard);
    case Page::frmTitleVa: return new frmTitleVa(wizard);
    case Page::frmTitleSe: return new frmTitleSe(wizard);
    case Page::Form3: return new Form3(wizard);
    case Page::frmTx4: return new frmTx4(wizard);

    // Printing.
    case Page::frmPrint: return new frmPrint(wizard);


    // The interview.
    case Page::frmQuestion1: return new frmQuestion1(wizard);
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
    default: return nullptr;
    }
}

} // namespace tavro
