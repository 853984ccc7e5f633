#include "platform.h"

#include <QDateTime>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QThread>

namespace tavro::platform {

std::optional<std::string> chooseFile(QWidget *parent, bool save, const FileFilter &filter,
                                      const std::string &folder)
{
    QFileDialog dialog(parent, save ? QObject::tr("Save As") : QObject::tr("Open"),
                       QString::fromStdString(folder));
    dialog.setObjectName(save ? "saveDialog" : "openDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromStdString(filter.description));
    dialog.setDefaultSuffix(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

void openWithShell(const std::string &path)
{
    QProcess::startDetached("xdg-open", {QString::fromStdString(path)});
}

LocalTime now()
{
    QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}

void sleepFor(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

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
