/*
 * Lays out two fixed windows from artwork and labels: a splash that ignores close requests, and a
 * modal About box whose OK button calls leave.
 */
#include "small_windows.h"

#include <QLabel>

#include "toolkit/controls.h"
#include "toolkit/look.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

namespace tavro {

frmSplash::frmSplash(Wizard &wizard) : Window(wizard, Page::frmSplash)
{
    setWindowTitle("Tavrolune Copyright");
    setBodySize(8250, 7125);
    auto *picture = new QLabel(body());
    picture->setObjectName("splash");
    picture->setPixmap(wizard.pictures.artwork("splash.gif"));
    picture->setAlignment(Qt::AlignCenter);
    // Takes the body's size once, so setBodySize has to run first; no layout is set here to resize
    // the picture later.
    picture->setGeometry(body()->rect());
    picture->setAccessibleName("Tavrolune Copyright");
}

frmAbout::frmAbout(Wizard &wizard) : Window(wizard, Page::frmAbout)
{
    setWindowTitle("About Tavrolune Copyright");
    paintBackground(this, Qt::white);
    setBodySize(5850, 4860);

    auto *image = new QLabel(body());
    name(image, "Image1", "Tavrolune Copyright");
    image->setPixmap(wizard.pictures.artwork("about.gif"));
    image->setGeometry(twips(120, 240, 2250, 2250));

    auto *credit = makeLabel(body(),
                             "The official application forms are those of the U.S. Copyright "
                             "Office. Adobe Acrobat Reader is a product of Adobe Systems "
                             "Incorporated.",
                             true);
    name(credit, "lblLoc", "Credits");
    credit->setGeometry(twips(480, 2760, 5055, 735));

    auto *ok = new ImageButton(body(), wizard.pictures, "ok_up.gif", "ok_dwn.gif");
    // The word is also the button's fallback face: ImageButton draws its accessible name when the
    // picture cannot be had.
    name(ok, "cmdOk", "OK");
    // Centred in the body: (5850 - 900) / 2 = 2475 twips from the left.
    ok->setGeometry(twips((5850 - 900) / 2, 4320, 900, 375));
    connect(ok, &QAbstractButton::clicked, this, &Window::leave);
}

} // namespace tavro
