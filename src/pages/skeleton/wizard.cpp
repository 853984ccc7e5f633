#include "wizard.h"

#include <QCloseEvent>
#include <algorithm>
#include <cstdlib>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "core/forms.h"
#include "toolkit/controls.h"
#include "toolkit/look.h"
#include "toolkit/placing.h"
#include "toolkit/twips.h"

namespace tavro {

namespace {

// Windows of which at most one exists; opening them again only shows them.
bool keepsOneInstance(Page page)
{
    switch (page) {
    case Page::frmTavroluneOpen:
    case Page::frmCirculars:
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
    case Page::frmCircGatt:
        return true;
    default:
        return false;
    }
}

void centre(QWidget *window, const QRect &area)
{
    QSize size = window->frameSize().isValid() ? window->size() : window->sizeHint();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// The part of the screen the program's windows may take.
QRect usableArea(Desktop &desktop)
{
    if (auto area = desktop.usableArea())
        return QRect(area->left, area->top, area->width, area->height);
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

Window::Window(Wizard &wizard_, Page page)
    : QWidget(nullptr, Qt::Window), wizard(wizard_), program(wizard_.program), work(wizard_.program.work),
      page_(page)
{
    setObjectName(pageName(page));
    setAttribute(Qt::WA_DeleteOnClose, false);
    paintBackground(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    body_ = new QWidget(this);
    body_->setObjectName("body");
    layout->addWidget(body_);
}

QMenuBar *Window::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        static_cast<QVBoxLayout *>(layout())->setMenuBar(menuBar_);
    }
    return menuBar_;
}

void Window::setBodySize(int widthTwips, int heightTwips)
{
    body_->setFixedSize(px(widthTwips), px(heightTwips));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::leave()
{
    if (leaving_)
        return;
    leaving_ = true;
    hide();
    deleteLater();
    wizard.windowLeft();
}

void Window::comeForward()
{
    // A minimised window is restored first: the user is to see it and what is asked
    // about it. It is never hidden and shown again, which would leave its place to the
    // window system; where the window system declines to bring it forward (Wayland may),
    // it stays where the user put it, and a question about it still opens in sight.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Window::closeEvent(QCloseEvent *event)
{
    if (leaving_ || wizard.quitting()) {
        event->accept();
        return;
    }
    event->ignore();
    // A close asked for from beneath a waiting window is refused, as a press there is.
    if (!refusedBeneathAWait(this))
        closeRequested();
}

Wizard::Wizard(Program &program_, const Pictures &pictures_, Factory factory)
    : program(program_), pictures(pictures_), factory_(std::move(factory))
{
}

Wizard::~Wizard()
{
    quitting_ = true;
    for (auto &window : windows_)
        delete window.data();
}

Window *Wizard::find(Page page) const
{
    for (const auto &window : windows_)
        if (window && !window->isLeaving() && window->page() == page)
            return window;
    return nullptr;
}

bool Wizard::mayRefill(Page page, const std::function<void()> &goOn) const
{
    Window *window = find(page);
    return !window || window->mayBeRefilled(goOn);
}

bool Wizard::mayEnd(const std::function<void()> &goOn) const
{
    // A profile waiting for its name is asked about before the editor's typing: the
    // editor's new profile could only be named once the dialog is free.
    std::vector<Window *> asked = windows();
    std::stable_partition(asked.begin(), asked.end(),
                          [](Window *w) { return w->page() == Page::frmSaveProfile; });
    for (Window *window : asked)
        if (!window->mayEnd(goOn))
            return false;
    return true;
}

std::vector<Window *> Wizard::windows() const
{
    std::vector<Window *> open;
    for (const auto &window : windows_)
        if (window && !window->isLeaving())
            open.push_back(window);
    return open;
}

Window *Wizard::open(Page page, Window *replacing)
{
    if (Window *existing = find(page)) {
        if (keepsOneInstance(page)) {
            existing->comeForward();
            return existing;
        }
        existing->leave();
    }
    Window *window = factory_ ? factory_(*this, page) : nullptr;
    if (!window)
        return nullptr;
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [](const QPointer<Window> &w) { return w.isNull(); }),
                   windows_.end());
    windows_.push_back(window);
    window->opened();
    window->adjustSize();
    place(window, replacing);
    if (window->opensBeside()) {
        // Those already open beside the pages (a profile waiting for its name) come up
        // right behind it, so that a page clicked meanwhile does not hide them.
        for (Window *other : windows())
            if (other != window && other->opensBeside() && other->isVisible())
                other->raise();
    }
    if (window->isModalWindow()) {
        window->setWindowModality(Qt::ApplicationModal);
        QPointer<Window> guard(window);
        QEventLoop loop;
        connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->show();
        window->activateWindow();
        loop.exec();
        return guard.data();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// A new window opens in the middle of the screen, unless another window that stays on
// screen starts there: windows of one size are all centred, so the second would lie
// exactly on the first and hide it. It then steps aside by about a title bar's height,
// so that the caption of the window behind stays in sight.
void Wizard::place(Window *window, const Window *replacing)
{
    QRect area = usableArea(program.desktop);
    if (area.isEmpty())
        return;
    centre(window, area);
    std::vector<QRect> others;
    // The window system frames the new window as it framed those it shows, the one the
    // new window replaces too; the frame seen last time stands for it while none shows.
    for (Window *other : windows())
        if (other != window && other->isVisible()) {
            const QRect outer = other->frameGeometry(), inner = other->geometry();
            frame_ = frame_ | QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
            if (other != replacing)
                others.push_back(outer);
        }
    Framing framing{frame_};
    if (QScreen *screen = window->screen()) {
        framing.scale = screen->devicePixelRatio();
        framing.origin = screen->geometry().topLeft();
    }
    window->move(placeClear(QRect(window->pos(), window->size().grownBy(frame_)), others, area,
                            px(450), framing));
}

void Wizard::quit()
{
    quitting_ = true;
    for (Window *window : windows()) {
        window->hide();
        window->leave();
    }
    emit finished();
}

Wizard::OpenResult Wizard::openRegistration(Window *caller)
{
    auto path = program.desktop.chooseFileToOpen(kWorkFileFilter, program.folder.savedWork() + "/");
    if (!path)
        return OpenResult::Cancelled;
    if (!program.openWorkFile(*path))
        return OpenResult::Failed;
    // The caller (and the opening screen, if it was the caller or lies hidden) goes
    // first, so that a first page of the opened form is made afresh from the work.
    if (caller)
        caller->leave();
    if (Window *home = find(Page::frmTavroluneOpen))
        home->leave();
    if (auto first = firstPage(program.work.work_type))
        open(*first);
    return OpenResult::Opened;
}

void Wizard::refreshProfiles(const std::string &name)
{
    if (auto page = pageNamed(name))
        if (Window *window = find(*page))
            window->refreshProfileLists();
}

void Wizard::windowLeft()
{
    if (!quitting_)
        QTimer::singleShot(0, this, &Wizard::ensureAWindow);
}

void Wizard::ensureAWindow()
{
    if (quitting_)
        return;
    for (Window *window : windows())
        if (window->isVisible() || window->isModalWindow())
            return;
    if (!open(Page::frmTavroluneOpen)) {
        quitting_ = true;
        emit finished();
    }
}

Page entryOrOpeningScreen(const std::string &entryPage, std::initializer_list<Page> known)
{
    auto page = pageNamed(entryPage);
    if (!page)
        return Page::frmTavroluneOpen;
    if (known.size() == 0 || std::find(known.begin(), known.end(), *page) != known.end())
        return *page;
    return Page::frmTavroluneOpen;
}

} // namespace tavro
