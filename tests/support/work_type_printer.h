#pragma once
// Test messages name a work type by its form ("Form TX"), or by its number when it
// names none.

#include <ostream>

#include "core/forms.h"

namespace tavro {

inline std::ostream &operator<<(std::ostream &out, WorkType type)
{
    std::string name = workTypeName(type);
    return name.empty() ? out << "work type " << workTypeNumber(type) : out << name;
}

} // namespace tavro
