#pragma once
// The program's own message window: a modal box for checks, information and file
// errors. Its height follows the length of the text.

#include <QDialog>

namespace tavro {

class Pictures;
class ImageButton;

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    // Texts longer than this go to the system message box.
    static constexpr int kLongest = 574;

    MessageWindow(QWidget *parent, const Pictures &pictures, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tavro
