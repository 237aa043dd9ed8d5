/*
 * Fills three databases from one set of patients and cases, so that their rows agree on people,
 * dates and request numbers. referralOf works out a whole referral from a case and a stage: the
 * portal gets it at `atPortal`, and the centre's exam rows follow `atCentre`. Dates count back
 * from today, so the databases agree only when they are filled on the same day.
 */
#include "start/areas/sample_referrals.h"

#include "core/text.h"
#include "referrals/codes.h"
#include "referrals/exam_list.h"
#include "referrals/intake.h"
#include "start/areas/sample_people.h"

namespace fichero {
namespace {

const QStringList exams{"MAMOGRAFIA BILATERAL",
                        "ECOTOMOGRAFIA MAMARIA",
                        "ECOTOMOGRAFIA ABDOMINAL",
                        "RX DE TORAX SIMPLE",
                        "RX TORAX AP-L",
                        "RX DE PELVIS CADERA",
                        "PROY. COMPLEMENTARIA DE MAMAS AXILAR U OTRAS"};

const QString radiologist = "MARTA VELDRANO";
const QString callNote = "Se llamó a la paciente: confirma su hora y traerá sus exámenes anteriores.";

// The order matters: stages are compared with >= and serve as an index in stateAt, so a new one
// needs its right place in both.
enum class Stage { Entered, Scheduled, Performed, Reported };

// The portal never runs ahead of the centre in these cases. The fourth is Entered at the portal
// and already Scheduled at the centre; the fifth is Scheduled at one and Reported at the other.
// Add new cases at the end, since inserting one renumbers those after it.
struct Case {
    int patient;
    qint64 clinic;
    // An index in `exams`, from 0, whereas patients and clinics count from 1.
    int exam;
    // The exam falls seven days after entry, so this must be over 7 for a performed case and under
    // 7 for one still to come: 12 gives an exam five days ago, and 5 gives one in two days.
    int daysAgo;
    Stage atPortal;
    Stage atCentre;
};

// A case's request number is its place here, from 1.
const std::vector<Case> cases{
    {1, 1, 0, 20, Stage::Reported, Stage::Reported},   {1, 1, 1, 5, Stage::Scheduled, Stage::Scheduled},
    {2, 1, 4, 12, Stage::Performed, Stage::Performed}, {3, 1, 2, 2, Stage::Entered, Stage::Scheduled},
    {4, 1, 5, 9, Stage::Scheduled, Stage::Reported},   {5, 3, 3, 1, Stage::Entered, Stage::Entered},
    {2, 3, 2, 3, Stage::Entered, Stage::Entered},
};

// The last one has no referral yet.
constexpr int patientCount = 6;

QString stateAt(Stage stage) {
    return std::array{states::entered, states::scheduled, states::performed,
                      states::reported}[static_cast<size_t>(stage)];
}

// Numbers run from 1 to 6, the length of `names`. Odd ones are women, and the names are arranged
// to match.
CentrePatient samplePatient(int number, QDate today) {
    static const QStringList names{"ALVORÁN BRENDAL ROSA",   "DORVELA ESTAVAL HERNÁN",
                                   "FUENDAR GALVIÑEZ ELISA", "HUERZAL IBRANDO RAMÓN",
                                   "JOVERAL LUMBRÍA NORMA",  "CASTRIÑO DORVELA JULIÁN"};
    const QStringList name = names[number - 1].split(' ');
    const int age = 30 + 7 * number;
    // The last birthday was 40 days ago for each unit of `number`, which keeps `edad` right:
    // patient 6 is 72 and was born 72 years and 240 days ago.
    return {.rut = sampleRut(70'000'000 + number),
            .pat = name[0],
            .mat = name[1],
            .nom = name[2],
            .fecnac = today.addYears(-age).addDays(-40 * number),
            .edad = age,
            .sexo = number % 2 == 1 ? "F" : "M",
            .direccion = "CALLE LAS ACACIAS",
            .telefono = 220'000'000 + number,
            .celular = 920'000'000 + number};
}

// Six surnames serve clinics 1 to 5, because the second professional takes the next surname:
// clinic 1 has BELTRANZO and CORVELÍN, and clinic 2 has CORVELÍN and MENDRAZA.
QString professionalOf(qint64 clinic, int which) {
    static const QStringList surnames{"BELTRANZO", "CORVELÍN", "MENDRAZA", "OLVARES", "QUINTRAL", "SOLVERA"};
    return (which == 0 ? "DRA. PAULA " : "DR. ANDRÉS ") + surnames[clinic - 1 + which];
}

// The referral as it stands at `stage`. A performed exam lies in the past, and an appointment ahead.
Referral referralOf(const Case& c, Stage stage, QDate today) {
    // `c` must be an element of `cases` itself and not a copy, because `unico` is worked out from
    // its address.
    const CentrePatient patient = samplePatient(c.patient, today);
    const QDate entered = today.addDays(-c.daysAgo);
    // From Scheduled on, the referral has a date and an hour, and its marks change. Exam 4 gives
    // 14:30; an index above 9 would no longer give an hour.
    const bool known = stage != Stage::Entered;
    return {.rut = patient.rut,
            .paterno = patient.pat,
            .materno = patient.mat,
            .nombres = patient.nom,
            .fecnac = patient.fecnac,
            .edad = patient.edad,
            .sexo = patient.sexo,
            .direccion = patient.direccion,
            .numdir = QString::number(100 + c.patient),
            .telefono = QString::number(patient.telefono),
            .celular = QString::number(patient.celular),
            .prevision = "FONASA B",
            .ciudad = usualCity,
            .codigo = examCodeOf(exams[c.exam]),
            .examen = exams[c.exam],
            .fecing = entered,
            .cesfam = clinicTextOf(c.clinic),
            .prioridad = c.exam % 2 == 0 ? "ALTA" : "BAJA",
            .nomprof = professionalOf(c.clinic, c.patient % 2),
            .estado = stateAt(stage),
            .fecexa = known ? entered.addDays(7) : QDate(),
            .horexa = known ? QString("1%1:30").arg(c.exam) : QString(),
            .marca1 = known ? referralMark::copied : referralMark::ordinary,
            .marca2 = known ? "G1" : referralMark::ordinary,
            .unico = &c - cases.data() + 1};
}

// The portal's images and the centre's exam rows both take this number, which lets them be
// matched: the third case has 500.003.
qint64 accessionOf(const Referral& referral) {
    return 500'000 + referral.unico;
}

const Agenda& agendaOf(const Case& c) {
    return agendas()[c.exam % agendas().size()];
}

// Only the RUT, the request number and the entry date are read, so the stage of the referral makes
// no difference.
Observation observationOn(const Referral& referral) {
    return {referral.rut, referral.unico, "RECEPCION", referral.fecing.addDays(1), "09:15", callNote};
}

void addUser(Database& portal, int number, const QString& name, const QString& cargo) {
    const QString rut = sampleRut(71'000'000 + number);
    portal.insert(web::exaacceso(), {"ADM", rut, name, cargo, "N"});
    portal.insert(exaiden(), {rut, sampleKey});
}

// Receives the referral as the portal has it, not as the centre's own exam rows do: for the fifth
// case it says Scheduled while `informado` already has a report.
void addCentreCopy(Database& centre, const Referral& r) {
    centre.insert(controlcorpo(), {.rut = r.rut,
                                   .nombre = fullName(r.paterno, r.materno, r.nombres),
                                   .estado = r.estado,
                                   .feccon = r.fecexa,
                                   .hora = r.horexa,
                                   .codigo = r.codigo,
                                   .descrip = r.examen,
                                   .marca2 = "YY",
                                   .unico = r.unico,
                                   .codconsul = clinicCodeOf(r.cesfam),
                                   .nomconsul = r.cesfam,
                                   .fecing = r.fecing});
}

// Rows build up with the stage: a scheduled exam has its `paciencorpo`, `tipexa` and agenda rows,
// a performed one adds `risclinica` and `tac11`, and a reported one adds `informado`. An Entered
// case must not come here, for it has no exam date to store.
void addCentreExam(Database& centre, const Case& c, QDate today) {
    const Referral r = referralOf(c, c.atCentre, today);
    const QString name = fullName(r.paterno, r.materno, r.nombres);
    const Agenda& agenda = agendaOf(c);
    const bool performed = c.atCentre >= Stage::Performed;
    const bool reported = c.atCentre == Stage::Reported;

    centre.insert(paciencorpo(), {r.rut, r.fecing, c.clinic, r.cesfam});
    centre.insert(tipexa(), {r.rut, name, r.fecexa, r.horexa, r.codigo, r.examen, agenda.eleccion, r.nomprof,
                             agreementCode, Decimal(18'500)});
    centre.insert(agenda.table,
                  {r.rut, r.codigo, r.fecexa, r.horexa, performed ? "X" : "", reported ? "SI" : "NO"});
    if (!performed) return;

    centre.insert(risclinica(), {accessionOf(r), r.rut, r.fecexa, r.horexa, r.codigo, agenda.eleccion});
    centre.insert(tac11(), {.hora = r.horexa,
                            .rut = r.rut,
                            .nombre = name,
                            .edad = r.edad,
                            .codigo = r.codigo,
                            .descrip = r.examen,
                            .fecexa = r.fecexa,
                            .numris = accessionOf(r)});
    if (reported) centre.insert(informado(), {r.rut, r.fecexa, r.horexa, r.codigo, radiologist});
}

} // namespace

void fillPortalSample(Database& portal, const Services& services) {
    const QDate today = services.clock.today();
    addUser(portal, 1, "CARMEN ESTAVAL LUMBRÍA", "VORESKALIN");
    addUser(portal, 2, "OSVALDO IBRANDO FUENDAR", "PRADUL");
    for (const QString& exam : exams)
        portal.insert(examenes(), {examCodeOf(exam), exam});
    for (qint64 clinic = 1; clinic <= clinicTexts().size(); ++clinic)
        portal.insertAll(profesionales(),
                         {{professionalOf(clinic, 0), clinic}, {professionalOf(clinic, 1), clinic}});
    for (int number = 1; number <= patientCount; ++number) {
        const CentrePatient p = samplePatient(number, today);
        portal.insert(pacien(), {p.rut,
                                 p.pat,
                                 p.mat,
                                 p.nom,
                                 p.fecnac,
                                 p.edad,
                                 p.sexo,
                                 p.direccion,
                                 {},
                                 QString::number(p.telefono),
                                 QString::number(p.celular)});
    }

    for (const Case& c : cases) {
        const Referral r = referralOf(c, c.atPortal, today);
        portal.insert(polis(), r);
        if (c.atPortal >= Stage::Performed)
            portal.insert(imagenes22(),
                          {accessionOf(r), r.rut, r.fecexa, r.horexa, r.codigo, agendaOf(c).eleccion});
    }
    // The cases have used request numbers 1 to 7, so the counter is raised to 7. The condition
    // leaves a higher counter as it is; with no row in the table, nothing changes.
    portal.update(web::unico(), {std::ssize(cases)}, Sql("WHERE correl < ?", qint64{std::ssize(cases)}));
    portal.insert(controlobs11(), observationOn(referralOf(cases[1], Stage::Entered, today)));
}

void fillCentreSample(Database& centre, const Services& services) {
    const QDate today = services.clock.today();
    for (const QString& exam : exams)
        centre.insert(taclista(), {examCodeOf(exam), exam});
    for (int number = 1; number <= patientCount; ++number)
        centre.insert(paciente(), samplePatient(number, today));
    // `carga_pacientes` copies the RUTs that begin with "06". The wrong check character makes this nobody's.
    centre.insert(paciente(), {"06.000.000-X", "LUMBRÍA", "ALVORÁN", "AURORA", today.addYears(-75), 75, "F"});

    for (const Case& c : cases) {
        // The fourth case gets exam rows but no copy, because the portal still has it as Entered.
        // The last two cases get neither.
        if (c.atPortal != Stage::Entered) addCentreCopy(centre, referralOf(c, c.atPortal, today));
        if (c.atCentre != Stage::Entered) addCentreExam(centre, c, today);
    }
    centre.insert(controlobs(), observationOn(referralOf(cases[1], Stage::Entered, today)));
}

// These are the same six patients, with the same RUTs and birth dates as in the centre's
// `paciente`, but with fewer columns.
void fillFusionSample(Database& patients, const Services& services) {
    for (int number = 1; number <= patientCount; ++number) {
        const CentrePatient p = samplePatient(number, services.clock.today());
        patients.insert(fusion::paciente(), {.rut = p.rut,
                                             .nombre = fullName(p.pat, p.mat, p.nom),
                                             .pat = p.pat,
                                             .mat = p.mat,
                                             .nom = p.nom,
                                             .sexo = p.sexo,
                                             .fecnac = p.fecnac});
    }
}

} // namespace fichero
