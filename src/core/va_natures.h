#pragma once
// The nine natures of authorship a Form VA author may tick, in the order of the
// form: where each one's answer lives in the work record, the name and caption of
// its check box on the author page, the name of its box on Form VA (the second
// author's box adds " b"), and the words a Form CON sheet prints for it.

#include "work_record.h"

namespace tavro {

struct VaNature {
    bool WorkRecord::*ticked;
    const char *name, *caption; // the author page's check box
    const char *box;            // the box on Form VA
    const char *text;           // the words on Form CON
};

inline constexpr VaNature kVaNatures[9] = {
    {&WorkRecord::va_author_nature_3d, "va_author_nature_3d", "3-Dimensional sculpture", "3D",
     "3-Dimensional Sculpture"},
    {&WorkRecord::va_author_nature_2d, "va_author_nature_2d", "2-Dimensional artwork", "2d",
     "2-Dimensional Artwork"},
    {&WorkRecord::va_author_nature_repro, "va_author_nature_repro", "Reproduction of work of art", "Repro",
     "Reproduction of work of art"},
    {&WorkRecord::va_author_nature_map, "va_author_nature_map", "Map", "Map", "Map"},
    {&WorkRecord::va_author_nature_photo, "va_author_nature_photo", "Photograph", "Photo", "Photograph"},
    {&WorkRecord::va_author_nature_jewelry, "va_author_nature_jewelry", "Jewelry Design", "Jewelry",
     "Jewelry Design"},
    {&WorkRecord::va_author_nature_tech, "va_author_nature_tech", "Technical Drawing", "Tech",
     "Technical Drawing"},
    {&WorkRecord::va_author_nature_text, "va_author_nature_text", "Text", "Text", "Text"},
    {&WorkRecord::va_author_nature_architect, "va_author_nature_architect", "Architectural Work", "Architecture",
     "Architectural Work"},
};

} // namespace tavro
