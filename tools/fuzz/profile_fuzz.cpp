// Fuzzes the profile reader: the input is a .tvp file, opened as the profile list
// opens one. A file larger than any profile is refused with a message naming it;
// whatever else it read must save under its own name and read back the same, or
// fail to save with a message naming the file (one that saving would make larger
// than the program reads, say).

#include <cstdint>

#include "core/forms.h"
#include "core/profile.h"
#include "fuzz_support.h"

using namespace tavro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static fuzz::ProgramUnderTest under;
    under.reset();
    std::string path = under.place("fuzzed.tvp", data, size);
    Program &program = under.program;
    if (!program.profiles.openProfile(path)) {
        // Only a file larger than any profile is refused, and the message names it.
        if (size <= kMostProfileBytes || under.desktop.messages.size() != 1 ||
            under.desktop.lastMessage().find(path) == std::string::npos)
            fuzz::broken("an existing profile file no larger than a profile is read",
                         under.desktop.lastMessage());
        return 0;
    }
    if (!under.desktop.messages.empty())
        fuzz::broken("reading a profile shows no message");

    std::string buffer = program.profiles.makeProfileBuffer();
    std::string name = program.profile.prof_name;
    if (!isValidProfileName(name))
        return 0;
    if (!program.profiles.saveProfile(name)) {
        // A name longer than the disk allows, say: the message names the file.
        if (under.desktop.lastMessage().find(program.profiles.pathOf(name)) == std::string::npos)
            fuzz::broken("a profile that cannot be saved gets a message naming its file");
        return 0;
    }
    std::string saved = program.profiles.pathOf(name);
    Profile before = program.profile;
    if (!program.profiles.openProfile(saved))
        fuzz::broken("a saved profile opens");
    std::remove(saved.c_str());
    if (program.profiles.makeProfileBuffer() != buffer)
        fuzz::broken("a saved profile reads back unchanged");
    return 0;
}
