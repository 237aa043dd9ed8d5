#include "consultation/surveys.h"

#include "core/courses.h"
#include "core/failure.h"
#include "core/rut.h"
#include "core/years.h"
#include "enrollment/tables.h"

namespace fichero {
namespace {

QString surveyYear(const Enrollee& enrollee) {
    return hasThirdYearSurveys(enrollee.course) ? enrollee.student.ano : years::staff;
}

Sql rowsOf(const Enrollee& enrollee) {
    const Student& student = enrollee.student;
    const Sql ofStudent = Sql("WHERE") + ofRecord(encuestas(), {student.unico, student.rutalum, student.ano});
    return hasThirdYearSurveys(enrollee.course) ? ofStudent + Sql("AND ano = ?", enrollee.student.ano)
                                                : ofStudent;
}

} // namespace

bool hasThirdYearSurveys(const QString& course) {
    return courseGroup(course) == CourseGroup::ThirdMiddle;
}

std::vector<SurveyQuestion> surveyQuestions(const QString& course) {
    const CourseGroup group = courseGroup(course);
    const bool inBasic = group == CourseGroup::Basic || group == CourseGroup::None;
    const bool inMiddle = group != CourseGroup::Basic;
    const bool third = hasThirdYearSurveys(course);
    const QString oneOfThree = "Debe seleccionar una de las 3 opciones...";
    return {
        {"Área artística",
         "GRABA E IMPRIME ENCUESTAS AREA ARTISTICA",
         "encuesta11",
         "Debe seleccionar una de las 2 opciones...",
         {{"Visuales ", "artisvisua", &Survey::artisvisua}, {"Musicales", "artismusic", &Survey::artismusic}},
         inMiddle},
        {"Religión, enseñanza básica",
         "IMPRIME ENCUESTAS OPTAR CLASES DE RELIGION BASICA",
         "encuesta12",
         oneOfThree,
         {{"Católica", "relcato", &Survey::relcato},
          {"Evangèlica", "relevan", &Survey::relevan},
          {"No Opto", "relnova", &Survey::relnova}},
         inBasic},
        {"Almuerzo JUNAEB",
         "GRABA E IMPRIME POSTULACION BENEFICIO ALMUERZO JUNAEB",
         "encuesta13",
         "Debe seleccionar la opcion para poder imprimirlo...",
         {{"Postula a almuerzo", "almuerz", &Survey::almuerz}},
         true},
        {"Religión, enseñanza media",
         "IMPRIME ENCUESTAS OPTAR CLASES DE RELIGION MEDIA",
         third ? "encuesta888" : "encuesta122",
         oneOfThree,
         {{"Católica", "relcatoanu", &Survey::relcatoanu},
          {"Evangèlica", "relevananu", &Survey::relevananu},
          {third ? "Historia" : "Desarrollo personal", "relnovaanu", &Survey::relnovaanu}},
         inMiddle},
    };
}

Survey loadSurvey(Database& school, const Enrollee& enrollee) {
    return rowOfRecord(school, encuestas(), rowsOf(enrollee), surveyYear(enrollee), enrollee.student.unico)
        .value_or(Survey{});
}

bool isTicked(const Survey& survey, const SurveyQuestion::Answer& answer) {
    return (survey.*answer.member).trimmed().startsWith(tick(true));
}

bool isAnswered(const Survey& survey, const SurveyQuestion& question) {
    return std::ranges::any_of(question.answers,
                               [&](const auto& answer) { return isTicked(survey, answer); });
}

void saveSurvey(Database& school, const Enrollee& enrollee, const SurveyQuestion& question,
                const Survey& answers) {
    const Student& student = enrollee.student;
    if (student.unico == 0 && isEmptyRut(student.rutalum))
        throw Failure("La ficha del alumno no tiene RUT ni número de matrícula, y sin ellos sus encuestas no "
                      "se pueden guardar. No se grabó nada.",
                      "Corrija el RUT del alumno en la oficina y abra de nuevo las encuestas.");
    Survey row{student.unico,   surveyYear(enrollee), student.rutalum,
               student.patalum, student.matalum,      student.nomalum};
    // A first answer leaves the other surveys unanswered in the row that it makes.
    for (const SurveyQuestion& each : surveyQuestions(enrollee.course))
        for (const SurveyQuestion::Answer& answer : each.answers)
            row.*answer.member = tick(false);
    QStringList columns;
    for (const SurveyQuestion::Answer& answer : question.answers) {
        row.*answer.member = tick(isTicked(answers, answer));
        columns << answer.column;
    }

    school.transaction([&] {
        school.lock(encuestas());
        if (school.update(encuestas().only(columns), row, rowsOf(enrollee)) == 0)
            school.insert(encuestas(), row);
    });
}

Report surveyReport(const Enrollee& enrollee, const SurveyQuestion& question, const Survey& answers) {
    Variables variables = annexVariables(enrollee, surveyYear(enrollee));
    variables["xpalabra"] = {}; // the lunch application's note, which no course has
    for (int count = 0; const SurveyQuestion::Answer& answer : question.answers) {
        const QString number = QString::number(++count);
        variables["pez" + number] = variables["pon" + number] = tick(isTicked(answers, answer));
    }
    return {question.layout, variables};
}

} // namespace fichero
