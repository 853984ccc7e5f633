#pragma once
// Complete, plausible answers for a form: what a careful applicant would type, so
// that a work file opened with them walks through every page of its form on Next.

#include "core/work_record.h"

namespace tavro::monkey {

// Fills `work` with answers for form `type` (and for the fields the form shares
// with others). Lists get two or three records.
void fillAnswers(WorkRecord &work, WorkType type);

} // namespace tavro::monkey
