// The one table from a window's name to its class.

#include "window_table.h"

#include "forms/restored/gatt_author_page.h"
#include "forms/restored/gatt_count_pages.h"
#include "forms/restored/gatt_owners_page.h"
#include "forms/restored/gatt_publication_page.h"
#include "forms/restored/gatt_title_page.h"
#include "forms/restored/gattcon_pages.h"
#include "forms/restored/gattgrp_pages.h"
#include "pages/basic/derivation_page.h"
#include "pages/basic/group_photos_question_page.h"
#include "pages/basic/group_question_page.h"
#include "pages/basic/previous_registration_page.h"
#include "pages/basic/publication_page.h"
#include "pages/basic/title_pa_page.h"
#include "pages/basic/title_sr_page.h"
#include "pages/basic/title_tx_page.h"
#include "pages/basic/title_va_se_pages.h"
#include "pages/people/count_page.h"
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
    // Restored works: Forms GATT, GATT/GRP and GATT/CON.
    case Page::frmTitleGatt: return new GattTitlePage(wizard);
    case Page::frmGatt1: return new GattPublicationPage(wizard);
    case Page::frmGattA1: return new GattAuthorPage(wizard);
    case Page::frmGattAuthors:
    case Page::frmGattGrpNum: return new GattCountPage(wizard, page);
    case Page::frmGatt2: return new GattOwnersPage(wizard);
    case Page::frmGatt3: return new GattLimitationPage(wizard);
    case Page::frmGattCertification: return new GattCertificationPage(wizard);
    case Page::frmGattCon: return new GattConTitlePage(wizard);
    case Page::frmGattCon2: return new GattConSpacesPage(wizard);
    case Page::frmGattCon3:
    case Page::frmGattCon4: return new GattContinuedPage(wizard, page);
    case Page::frmGattGrpTitle: return new GattGrpTitlePage(wizard);
    case Page::frmGattGrp1: return new GattGrpDescriptionPage(wizard);
    case Page::frmWorkPa: return new frmWorkPa(wizard);
    case Page::frmTitleSr: return new frmTitleSr(wizard);
    case Page::frmGrCpQ: return new frmGrCpQ(wizard);
    case Page::frmVaGroupPhoto: return new frmVaGroupPhoto(wizard);
    case Page::frmTitleVa: return new frmTitleVa(wizard);
    case Page::frmTitleSe: return new frmTitleSe(wizard);
    case Page::Form3: return new Form3(wizard);
    case Page::frmAuthorNum: return new frmAuthorNum(wizard);
    case Page::frmTx4: return new frmTx4(wizard);

    // Printing.
    case Page::frmPrint: return new frmPrint(wizard);

    default: return nullptr;
    }
}

} // namespace tavro
