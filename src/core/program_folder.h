#pragma once
// The program folder (the folder of the executable) and the places in it.

#include <string>

#include "file_system.h"

namespace tavro {

struct ProgramFolder {
    std::string root;

    std::string savedWork() const { return joinPath(root, "savedwork"); }
    std::string profiles() const { return joinPath(root, "profiles"); }
    std::string temp() const { return joinPath(root, "temp"); }
    std::string helpFile() const { return joinPath(root, "tavHelp.chm"); }
    std::string errorLog() const { return joinPath(root, "tvcerrtrack.txt"); }
    std::string resources() const { return joinPath(root, "resources"); }
    // Official documents placed here by the user are used in place of the stand-ins.
    std::string official() const { return joinPath(root, "official"); }
};

} // namespace tavro
