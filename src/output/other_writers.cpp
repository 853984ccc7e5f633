// The sheets this version cannot write yet. The print page says so rather than
// print a blank that a user might sign.

#include "writers.h"

namespace tavro::output {

Sheet writeGrPphConSheet(WorkRecord, int) { return {"formgr_pph_con.pdf", {}, {}, true}; }
Sheet writeReForm(WorkRecord) { return {"formre.pdf", {}, {}, true}; }
Sheet writeReaForm(WorkRecord) { return {"formrea.pdf", {}, {}, true}; }
Sheet writeReConSheet(WorkRecord, int, int) { return {"formrec.pdf", {}, {}, true}; }
Sheet writeGattForm(WorkRecord) { return {"formgatt.pdf", {}, {}, true}; }
Sheet writeGattGrpForm(WorkRecord) { return {"formgatg.pdf", {}, {}, true}; }
Sheet writeGattConSheet(WorkRecord, int, int, int) { return {"formgatc.pdf", {}, {}, true}; }
Sheet writeMwForm(WorkRecord) { return {"formmw.pdf", {}, {}, true}; }
Sheet writeMwConSheet(WorkRecord, int, int) { return {"formmwc.pdf", {}, {}, true}; }
Sheet writeCaForm(WorkRecord) { return {"formca.pdf", {}, {}, true}; }
Sheet writeSeGroupForm(WorkRecord, int) { return {"formseg.pdf", {}, {}, true}; }
Sheet writeGdnForm(WorkRecord) { return {"formgdn.pdf", {}, {}, true}; }

} // namespace tavro::output
