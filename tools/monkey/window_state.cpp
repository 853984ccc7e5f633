/*
 * Turns the widgets under a window into a map of names to short texts, so that two such maps,
 * taken before and after a step, can be compared entry by entry.
 */
#include "window_state.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavro::monkey {

std::string shortText(const QString &text)
{
    QString shown = text.left(40);
    shown.replace('\n', "\\n");
    std::string out = "\"" + shown.toStdString() + "\"";
    // Counts the whole original text, before the cut and before line breaks grow to two
    // characters.
    if (text.size() > 40)
        out += "... (" + std::to_string(text.size()) + " characters)";
    return out;
}

WindowState stateOf(QWidget *window)
{
    WindowState state;
    int unnamed = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        QString name = w->objectName();
        if (name == "txtInstruct" || name == "txtEx" || name.startsWith("qt_"))
            continue;
        // Nameless widgets get "#0", "#1" and so on in the order they are found, so their keys
        // match between two states only while that order and number stay the same.
        std::string key = name.isEmpty() ? "#" + std::to_string(unnamed++) : name.toStdString();
        // Asks about visibility relative to the window, so a window that is itself hidden doesn't
        // turn each entry to "hidden".
        std::string value = w->isVisibleTo(window) ? "shown" : "hidden";
        value += w->isEnabled() ? "" : ", greyed";
        if (auto *line = qobject_cast<QLineEdit *>(w))
            value += " " + shortText(line->text());
        else if (auto *area = qobject_cast<QPlainTextEdit *>(w))
            value += " " + shortText(area->toPlainText());
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
            value += b->isChecked() ? " on" : " off";
        state[key] = value;
    }
    return state;
}

std::string differences(const WindowState &before, const WindowState &after)
{
    std::string out;
    for (const auto &[name, was] : before) {
        auto now = after.find(name);
        // A control missing from the later state reads as "gone", for example " btnA: shown ->
        // gone;".
        std::string is = now == after.end() ? "gone" : now->second;
        if (is != was)
            out += " " + name + ": " + was + " -> " + is + ";";
    }
    return out;
}

} // namespace tavro::monkey
