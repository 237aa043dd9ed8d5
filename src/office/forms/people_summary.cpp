/*
 * Copies a student and a guardian into locked boxes on three tabs. The small helpers each make one
 * captioned box, line() sets such boxes side by side and page() stacks the lines, so a page
 * function is little more than a list of fields. Values are copied once, while the pages are
 * built, and no box is read back: to show another student, build the summary again.
 */
#include "office/forms/people_summary.h"

#include "core/dates.h"
#include "enrollment/tables.h"
#include "ui/boxes.h"
#include "ui/choices.h"
#include "ui/look.h"
#include "ui/memo.h"
#include "ui/parts.h"

namespace fichero {
namespace {

// Read-only, and as wide as its longest value.
template <class AnyBox>
AnyBox* lockedWhole(AnyBox* box) {
    box->setLocked();
    box->keepWhole();
    return box;
}

// A text of `table`, in a box as wide as its column holds.
QLayout* text(const QString& caption, const TableLayout& table, const QString& column, const QString& value) {
    // `column` both names the box and looks up its width, so it must be a column of `table`. Names
    // such as "dirpar" occur on the student's page and on the guardian's, so a name is unique only
    // within its page.
    auto* box = lockedWhole(new TextBox(column, table.width(column)));
    box->setValue(value);
    return field(caption, box);
}

// The width comes from a sample date put through dateText(), not from the value, so a missing date
// gets a box as wide as any other and a change of format carries over by itself.
QLayout* date(const QString& caption, const QString& column, QDate value) {
    const QString shown = dateText(value);
    auto* box = lockedWhole(new TextBox(column, static_cast<int>(dateText(QDate(2000, 1, 1)).size())));
    box->setValue(shown);
    return field(caption, box);
}

// The caller makes the box, because an age and a telephone differ in width.
QLayout* number(const QString& caption, NumberBox* box, qint64 value) {
    lockedWhole(box)->setValue(value);
    // Qt shows a placeholder while a box has no text, and here nobody can type: an empty box
    // should look blank.
    box->setPlaceholderText({});
    return field(caption, box);
}

// Fields side by side, each as wide as its box.
QHBoxLayout* line(std::vector<Item> fields) {
    // The stretch takes the width left over, so that the boxes keep their own and stand at the
    // left.
    fields.emplace_back(Stretch{});
    return row(fields);
}

// The stretch below the lines keeps them together at the top when another tab makes the pages
// taller. The widget has no parent until addTab() takes it.
QWidget* page(const QString& name, const std::vector<Item>& lines) {
    auto* result = new QWidget;
    result->setObjectName(name);
    QVBoxLayout* layout = column(lines);
    layout->addStretch(1);
    result->setLayout(layout);
    return result;
}

QWidget* studentPage(const Student& student) {
    const TableLayout& table = matalumno();
    // The longest courses take two lines: on one the summary would not fit beside the fees.
    auto* repeated = new MemoBox("currep", 2);
    repeated->setPlainText(student.currep);
    repeated->setLocked();
    // A click can put the cursor here, while the Tab key passes it by.
    repeated->setFocusPolicy(Qt::ClickFocus);
    // Half the column for each of the two lines, and 12 capitals more because a line breaks
    // between words and seldom fills up. A column of 100 gives 62 a line, 124 in all.
    repeated->setMinimumWidth(capitalsWidth(repeated->fontMetrics(), table.width("currep") / 2 + 12));
    return page("alumno", {
                              line({text("Cedula de Identidad", table, "rutalum", student.rutalum),
                                    date("Fecha Nacimiento", "fecnac", student.fecnac),
                                    number("Edad", new NumberBox("edad", 3), student.edad),
                                    text("Sexo", table, "sexo", student.sexo)}),
                              line({text("Apellido Paterno", table, "patalum", student.patalum),
                                    text("Apellido Materno", table, "matalum", student.matalum)}),
                              line({text("Nombres", table, "nomalum", student.nomalum),
                                    number("Tel.Par", phoneBox("telpar"), student.telpar),
                                    number("Celular", phoneBox("celular"), student.celular)}),
                              line({text("Direccion Particular", table, "dirpar", student.dirpar)}),
                              line({text("Alumno vive con", table, "vivecon", student.vivecon)}),
                              line({text("Colegio de Procedencia", table, "coleproced", student.coleproced)}),
                              field("Cursos Repetidos", repeated),
                          });
}

// The fields of FamilyMember are not named as the columns are: `patapo` shows `paterno`, and
// `lugtrab` shows `lugtrabajo`. The strings must stay column names of matapoderado().
QWidget* guardianPage(const FamilyMember& guardian) {
    const TableLayout& table = matapoderado();
    return page("apoderado",
                {
                    line({text("Apellido Paterno", table, "patapo", guardian.paterno),
                          text("Apellido Materno", table, "matapo", guardian.materno),
                          text("Cedula de Identidad", table, "rutapo", guardian.rut)}),
                    line({text("Nombres", table, "nomapo", guardian.nombres),
                          date("Fecha Nacimiento", "fecnac", guardian.fecnac),
                          number("Tel. Par.", phoneBox("telpar"), guardian.telpar)}),
                    line({text("Parestesco (con el Alumno)", table, "parentezco", guardian.parentezco)}),
                    line({text("Direccion Particular", table, "dirpar", guardian.dirpar)}),
                    line({text("Correo Electronico", table, "correo", guardian.correo),
                          number("Tel.Trab.", phoneBox("teltrab"), guardian.teltrab)}),
                    line({text("Lugar donde Trabaja", table, "lugtrab", guardian.lugtrabajo)}),
                    line({text("Correo Electronico Trabajo", table, "correotrab", guardian.correotrab)}),
                });
}

// Ticked for exactly "S"; a blank, an empty text or a small "s" leaves it clear.
QCheckBox* lockedTick(const QString& name, const QString& caption, const QString& flag) {
    QCheckBox* tick = checkBox(name, caption);
    tick->setChecked(flag == "S");
    tick->setEnabled(false);
    return tick;
}

// Each level's note under its ticks: beside them it would not fit.
QWidget* educationPage(const FamilyMember& guardian) {
    // In the order of guardian.education, since the two are paired by index: reordering one alone
    // puts ticks under the wrong level. Each name is also a prefix, so "basica" needs a column
    // "basicaobs" in matapoderado().
    const std::array<std::pair<QString, QString>, 4> levels{{{"basica", "Educación Básica"},
                                                             {"media", "Educacion Media"},
                                                             {"univ", "Educación Universitaria"},
                                                             {"tec", "Técnico Superior"}}};
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(3, 1);
    grid->addWidget(label("Nivel Educacional Apoderado"), 0, 0, 1, 3);
    grid->addWidget(label("En caso de ser  Inconpleta Justificar"), 0, 3, Qt::AlignRight);
    for (int i = 0; i < std::ssize(levels); ++i) {
        const auto& [name, caption] = levels[i];
        const EducationLevel& level = guardian.education[i];
        // A level's caption and ticks, its note, and a little room before the next level.
        const int at = 3 * i + 1;
        // Row 0 holds the headings and each level takes three rows: the first has its ticks in row
        // 1, its note in row 2 and the gap in row 3, and the last starts at row 10.
        grid->setRowMinimumHeight(at + 2, 6);
        grid->addWidget(label(caption), at, 0);
        grid->addWidget(lockedTick(name + "con", "Completa", level.complete), at, 1);
        grid->addWidget(lockedTick(name + "inc", "Incompleta", level.incomplete), at, 2);
        auto* note = lockedWhole(new TextBox(name + "obs", matapoderado().width(name + "obs")));
        note->setValue(level.note);
        // The note has no caption of its own beside it, so this is what a screen reader can
        // announce.
        note->setAccessibleName("En caso de ser Incompleta Justificar");
        grid->addLayout(line({note}), at + 1, 0, 1, 4);
    }
    return page("academicos", {grid});
}

} // namespace

// The tab widget owns its pages but has no parent itself: the caller must put it into a layout or
// delete it.
QTabWidget* peopleSummary(const Student& student, const FamilyMember& guardian) {
    auto* pages = new QTabWidget;
    pages->setObjectName("personas");
    pages->addTab(studentPage(student), "Datos del Alumno");
    pages->addTab(guardianPage(guardian), "Datos del Apoderado");
    pages->addTab(educationPage(guardian), "Antecedentes Academicos");
    return pages;
}

} // namespace fichero
