#pragma once
// The nine natures of authorship a Form VA author may tick, in the order of the
// form: where each one's answer lives in the work record, the name of its box on
// Form VA (the second author's box adds " b"), and the words a Form CON sheet
// prints for it.

#include "work_record.h"

namespace tavro {

struct VaNature {
    bool WorkRecord::*ticked;
    const char *box;
    const char *text;
};

inline constexpr VaNature kVaNatures[9] = {
    {&WorkRecord::va_author_nature_3d, "3D", "3-Dimensional Sculpture"},
    {&WorkRecord::va_author_nature_2d, "2d", "2-Dimensional Artwork"},
    {&WorkRecord::va_author_nature_repro, "Repro", "Reproduction of work of art"},
    {&WorkRecord::va_author_nature_map, "Map", "Map"},
    {&WorkRecord::va_author_nature_photo, "Photo", "Photograph"},
    {&WorkRecord::va_author_nature_jewelry, "Jewelry", "Jewelry Design"},
    {&WorkRecord::va_author_nature_tech, "Tech", "Technical Drawing"},
    {&WorkRecord::va_author_nature_text, "Text", "Text"},
    {&WorkRecord::va_author_nature_architect, "Architecture", "Architectural Work"},
};

} // namespace tavro
