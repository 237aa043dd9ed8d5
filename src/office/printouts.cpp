/*
 * Turns the payment sheet, the stored record and the issued documents into reports. Some take the
 * sheet in hand, while the record's pages and the declaration read the database again through
 * loadLiveRecord. A receipt prints its own stored text, and a contract adds one amount from the
 * sheet to its own figures. Nothing here writes to the database.
 */
#include "office/printouts.h"

#include "core/text.h"
#include "enrollment/tables.h"

namespace fichero {
namespace {

// The student of the plan's RUT and year, with the rows of the record that are marked live.
std::optional<StudentRecord> loadLiveRecord(Database& school, const FeePlan& plan) {
    // The student is sought by RUT and year, not by the plan's id, so the row found may have
    // another id; the other tables are then read with the id that was found.
    const auto student = rowOfRecord(school, matalumno(),
                                     Sql("WHERE ano = ? AND nulo = ? AND", plan.ano, marker::live) +
                                         rutIs("rutalum", plan.rutalum),
                                     plan.ano, plan.unico);
    if (!student) return std::nullopt;

    const FeePlan enrollment{student->unico, plan.ano};
    // A missing row becomes a blank one, so only a missing student makes the whole record absent.
    // The `matextras` row is taken whatever its marker, unlike the others.
    const auto rowOf = [&]<class Row>(const Table<Row>& table, const Sql& where) {
        return rowOfRecord(school, table, where, plan.ano, student->unico).value_or(Row{});
    };
    const Sql live = liveRowsOf(enrollment);
    return {{.student = *student,
             .guardian = rowOf(matapoderado(), live),
             .mother = rowOf(matmadre(), live),
             .father = rowOf(matpadre(), live),
             .extras = rowOf(matextras(), everyRowOf(enrollment)),
             .other = rowOf(matotros(), live)}};
}

// A percentage of 12.5 is printed as 12,5.
QString percentText(Decimal percent) {
    return percent.toString().replace('.', ',');
}

} // namespace

// Id, year and RUT are overwritten from the plan, so that the papers still carry them when no live
// student row was found.
Enrollee enrolleeOf(const PaymentSheet& sheet) {
    Student student = sheet.student;
    student.unico = sheet.plan.unico;
    student.ano = sheet.plan.ano;
    student.rutalum = sheet.plan.rutalum;
    return {student, sheet.guardian, sheet.studentName(), sheet.plan.curso};
}

std::vector<Report> recordReports(Database& school, const PaymentSheet& sheet) {
    const FeePlan& plan = sheet.plan;
    const auto record = loadLiveRecord(school, plan);
    if (!record)
        throw Failure("El alumno no tiene una ficha vigente del año " + plan.ano + " para imprimir.");
    return recordReports(*record, plan.curso, plan.nuevo == "S" ? "Alumno Nuevo" : "Alumno Antiguo");
}

Report exitAuthorisation(const PaymentSheet& sheet, QDate today) {
    const QString phones = QString("%1  %2").arg(sheet.guardian.telpar).arg(sheet.guardian.teltrab);
    return exitAuthorisation(enrolleeOf(sheet), phones, today);
}

// Each field comes from the stored text of the receipt, so later changes to the student or the
// sheet do not alter a reprint.
Report receiptReport(const ReceiptText& receipt) {
    return {"boletamatricula",
            {{"nboleta", receipt.nboleta},
             {"fecbol", receipt.fecbol},
             {"ano", receipt.ano},
             {"rutalu", receipt.rutalu},
             {"nomalu", receipt.nomalu},
             {"curso", receipt.curso},
             {"rutapo", receipt.rutapo},
             {"nomapo", receipt.nomapo},
             {"monto", receipt.monto.display()},
             {"rutcajero", receipt.rutcajero},
             {"nomcajero", receipt.nomcajero}}};
}

// The fields come from the contract's row except `monto`, which is totalled from the sheet,
// cheques included, and so follows what the sheet holds now. UF amounts ask for four places, the
// peso amounts for the default.
Report contractReport(const PaymentSheet& sheet, const Contract& contract) {
    constexpr int ufPlaces = 4;
    return {"contratosdir",
            {{"nrocontrato", contract.nrocontrato},
             {"fecontrato", contract.fecontrato},
             {"ano", contract.ano},
             {"curso", contract.curso},
             {"rutalu", contract.rutalu},
             {"nomalu", contract.nomalu},
             {"rutapo", contract.rutapo},
             {"nomapo", contract.nomapo},
             {"basica", contract.basica.display()},
             {"ufanual", contract.ufanual.display(ufPlaces)},
             {"porcenbec", percentText(contract.porcenbec)},
             {"ufdsctobeca", contract.ufdsctobeca.display(ufPlaces)},
             {"porcenotrbec", percentText(contract.porcenotrbec)},
             {"ufdsctootros", contract.ufdsctootros.display(ufPlaces)},
             {"ufapagar", contract.ufapagar.display(ufPlaces)},
             {"anualpesos", contract.anualpesos.display()},
             {"tippago", contract.tippago},
             {"cuotas", contract.cuotas},
             {"dia", contract.dia},
             {"monto", sheet.paid(kind::annualFee).display()}}};
}

// A missing live record is no failure here, unlike in recordReports: the sheet's RUT and the date
// are still printed, with blanks for the rest. Names go before surnames, the reverse of
// studentName, and the trim removes blanks that empty parts leave at the ends.
Report declarationReport(Database& school, const PaymentSheet& sheet, QDate today) {
    const StudentRecord record = loadLiveRecord(school, sheet.plan).value_or(StudentRecord{});
    const Student& student = record.student;
    const FamilyMember& guardian = record.guardian;
    return {"declaracion",
            {{"xrutalu", sheet.plan.rutalum},
             {"xnomalu", fullName(student.nomalum, student.patalum, student.matalum).trimmed()},
             {"xrutapo", guardian.rut.trimmed()},
             {"xnomapo", fullName(guardian.nombres, guardian.paterno, guardian.materno).trimmed()},
             {"xfecdecla", today}}};
}

} // namespace fichero
