#pragma once
// What a window shows, as text to compare before and after a step that must change
// nothing: shared by the random-use driver and the journeys of option sets.

#include <QString>
#include <QWidget>
#include <map>
#include <string>

namespace tavro::monkey {

using WindowState = std::map<std::string, std::string>;

// A text for a trail or a message: at most 40 characters, line breaks shown as \n.
std::string shortText(const QString &text);

// Each control's name with whether it is shown or greyed, what each box holds and
// each option or check box is set to. The instruction panel is left out: a click
// gives the clicked control the focus, and the focus may show its help.
WindowState stateOf(QWidget *window);

// " name: before -> after;" for each control that differs, or "" when none does.
std::string differences(const WindowState &before, const WindowState &after);

} // namespace tavro::monkey
