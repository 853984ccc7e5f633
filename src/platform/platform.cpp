#include "platform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro::platform {

namespace {

// Qt's file dialog reads a name that holds a double quote as a list of quoted names
// and takes the first (`say "hi".tvc` would become `hi`), and it stays open without
// a word on a name longer than the system allows. This one takes such a name as it
// was typed, so that the file is saved or opened under exactly that name, and the
// file layer gives the system's reason when the name is too long. Qt also greys its
// Save or Open button while the name is too long, so that a click would do nothing
// where Return gives the reason; this one keeps the button usable for every name it
// takes as typed.
class FileDialog final : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    // Called once the dialog is set up: choosing Save or Open makes the button anew.
    void keepAcceptButtonUsable()
    {
        if (auto *buttons = findChild<QDialogButtonBox *>("buttonBox"))
            for (QAbstractButton *button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    acceptButton_ = button;
        auto *edit = findChild<QLineEdit *>("fileNameEdit");
        if (!acceptButton_ || !edit)
            return;
        // Qt looks at the name again as it is typed (before this, being connected
        // first) and as the folder changes; the button is given back each time.
        acceptButton_->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { giveAcceptButtonBack(); });
    }

    // The path as typed, when the dialog was closed on a name Qt would misread.
    std::optional<std::string> typed;

    void accept() override
    {
        auto *edit = findChild<QLineEdit *>("fileNameEdit");
        const QString text = edit ? edit->text() : QString();
        if (!takenAsTyped(text)) {
            QFileDialog::accept();
            return;
        }
        QString path = text;
        if (path.startsWith(u"~/"))
            path = QDir::homePath() + path.mid(1);
        else if (!path.startsWith(u'/'))
            path = directory().absolutePath() + u'/' + path;
        const QFileInfo info(path);
        if (info.isDir()) { // as Qt does: a folder's name opens the folder
            setDirectory(info.absoluteFilePath());
            edit->clear();
            return;
        }
        if (acceptMode() == AcceptSave && info.exists() && !testOption(DontConfirmOverwrite) &&
            QMessageBox::warning(
                this, windowTitle(),
                tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        typed = path.toStdString();
        QDialog::accept();
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == acceptButton_ && event->type() == QEvent::EnabledChange)
            giveAcceptButtonBack();
        return QFileDialog::eventFilter(watched, event);
    }

  private:
    QAbstractButton *acceptButton_ = nullptr;

    void giveAcceptButtonBack()
    {
        auto *edit = findChild<QLineEdit *>("fileNameEdit");
        if (!acceptButton_->isEnabled() && edit && takenAsTyped(edit->text()))
            acceptButton_->setEnabled(true);
    }

    // Whether the dialog closes on the name itself rather than leave it to Qt.
    static bool takenAsTyped(const QString &text)
    {
        return !text.isEmpty() && (text.contains(u'"') || hasOverlongPart(text));
    }

    // Whether a part of the path is longer than a folder entry may be, in the bytes
    // the path is handed to the system in.
    static bool hasOverlongPart(const QString &text)
    {
        for (const QString &part : text.split(u'/'))
            if (part.toUtf8().size() > NAME_MAX)
                return true;
        return false;
    }
};

} // namespace

std::optional<std::string> chooseFile(QWidget *parent, bool save, const FileFilter &filter,
                                      const std::string &folder)
{
    FileDialog dialog(parent, save ? QObject::tr("Save As") : QObject::tr("Open"),
                      QString::fromStdString(folder));
    dialog.setObjectName(save ? "saveDialog" : "openDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromStdString(filter.description));
    dialog.setDefaultSuffix(QString());
    dialog.keepAcceptButtonUsable();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (dialog.typed)
        return dialog.typed;
    if (dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

void openWithShell(const std::string &path)
{
    QProcess::startDetached("xdg-open", {QString::fromStdString(path)});
}

namespace {

std::string openItYourself(const std::string &pdfPath)
{
    return "The filled form is " + pdfPath + "\r\nOpen it in a PDF viewer of your own to print it.";
}

// What xdg-open's exit codes mean.
std::string viewerFailure(int code)
{
    switch (code) {
    case 1: return "it did not understand its command";
    case 2: return "it found no such file";
    case 3: return "it found no program that shows PDF files";
    case 4: return "the program it started could not show the file";
    default: return "it ended with code " + std::to_string(code);
    }
}

// Why a program that the search path holds by this name cannot be started: the
// first file of that name found there, and the reason it may not be run. Empty when
// the path holds no such file, or one that may be run.
std::string whyNotRunnable(const std::string &name)
{
    const char *searchPath = std::getenv("PATH");
    const std::string folders = searchPath ? searchPath : "";
    std::string why;
    for (std::size_t from = 0; from <= folders.size();) {
        std::size_t end = std::min(folders.find(':', from), folders.size());
        std::string folder = folders.substr(from, end - from);
        from = end + 1;
        std::string file = (folder.empty() ? std::string(".") : folder) + "/" + name;
        struct stat entry {};
        if (::stat(file.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode))
            continue;
        if (::access(file.c_str(), X_OK) == 0)
            return {};
        if (why.empty())
            why = name + " was found, as " + file + ", but could not be run: " +
                  ((entry.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0
                       ? std::string("the file is not marked as a program that may be run")
                       : std::string(std::strerror(errno)));
    }
    return why;
}

} // namespace

void showInViewer(const std::string &pdfPath, const ViewerProblem &problem)
{
    // Not detached, so that its end is seen: xdg-open may run as long as the viewer it
    // starts, so nothing waits for it. The process object goes when it ends; one still
    // running when the program ends is left running, as the viewer is.
    auto *viewer = new QProcess;
    viewer->setProcessChannelMode(QProcess::ForwardedChannels);
    viewer->setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(viewer, &QProcess::finished, viewer,
                     [viewer, pdfPath, problem](int code, QProcess::ExitStatus status) {
                         viewer->deleteLater();
                         if (status == QProcess::NormalExit && code == 0)
                             return;
                         problem("The desktop's viewer (xdg-open) could not show the filled form: " +
                                 (status == QProcess::NormalExit ? viewerFailure(code)
                                                                 : std::string("it stopped unexpectedly")) +
                                 ".\r\n" + openItYourself(pdfPath));
                     });
    viewer->start("xdg-open", {QString::fromStdString(pdfPath)});
    if (!viewer->waitForStarted()) {
        // Said plainly when it is not there at all, as on a desktop without xdg-utils,
        // and when it is there but may not be run.
        std::string why = QStandardPaths::findExecutable("xdg-open").isEmpty()
                              ? "xdg-open is not installed, or not on the search path"
                              : "xdg-open: " + viewer->errorString().toStdString();
        if (std::string found = whyNotRunnable("xdg-open"); !found.empty())
            why = found;
        delete viewer;
        problem("The desktop's viewer could not be started (" + why + ").\r\n" + openItYourself(pdfPath));
    }
}

std::string programFolder()
{
    // Read from the system as bytes: the toolkit's path is text, and it gives nothing
    // for a folder whose name is no UTF-8 text, which would make the program folder
    // the working folder.
    std::string executable(PATH_MAX, '\0');
    ssize_t size = ::readlink("/proc/self/exe", executable.data(), executable.size());
    if (size > 0 && static_cast<std::size_t>(size) < executable.size()) {
        executable.resize(static_cast<std::size_t>(size));
        if (std::size_t slash = executable.rfind('/'); slash != std::string::npos && slash > 0)
            return executable.substr(0, slash);
    }
    return QCoreApplication::applicationDirPath().toStdString();
}

LocalTime now()
{
    QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}

void sleepFor(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

bool handleEventsUntil(const std::function<bool()> &done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    // Wakes the wait for events when the time is up, should nothing else come.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        qint64 left = deadline.remainingTime();
        if (left <= 0)
            return false;
        wake.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void systemMessage(QWidget *parent, const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, "Tavrolune Copyright", QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool confirm(QWidget *parent, const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, "Tavrolune Copyright", QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}

Answer askYesNoCancel(QWidget *parent, const std::string &question)
{
    QMessageBox box(QMessageBox::Question, "Tavrolune Copyright", QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

} // namespace tavro::platform
