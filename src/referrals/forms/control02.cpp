/*
 * Takes a referral from the clinic's user, checks it and stores it in the portal database. Leaving
 * the RUT box fills in a known patient; the lists and check boxes write into display boxes, and
 * typed() gathers the referral from the boxes alone. save() either stores the referral or learns
 * of an earlier one, and then opens a panel that asks for a reason, from which saveRepeat() stores
 * it after all. Both ways end in startOver(), which also sets up the window at first.
 */
#include "referrals/forms/control02.h"

#include "core/dates.h"
#include "ui/leave_guard.h"
#include "ui/parts.h"

namespace fichero {
namespace {

const QString entryError = "Error de Ingreso";

} // namespace

Control02::Control02(const Services& services, const ClinicUser& user, QWidget* parent)
    : Form(services, "control02", centreName, Fixed, parent), user_(user),
      save_(button("graba", "Graba", [this] { save(); })), repeat_(repeatPanel()) {
    setLayout(column({
        clinicBanner("INGRESO DE PACIENTES ", user.clinic),
        patientPanel(),
        examPanel(),
        row({save_, Stretch{}, button("salir", "Salir", [this] { leave(); })}),
        repeat_,
    }));
    // The phone columns are wider than any phone number, and the window's width follows its boxes'.
    for (TextBox* box : {phone_, mobile_})
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(16, '0')) + 14);
    // Makes the window follow its contents, so that it grows and shrinks when setRepeating() shows
    // or hides the panel.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The guard always lets the cursor go: an unknown RUT is no error here, since the patient may
    // be new.
    guardLeaving(rut_, [this] {
        lookUpPatient();
        return true;
    });
    // The ticks are only a means of input. What is saved is the text in the box beside them, which
    // showPatient() can also fill.
    makeOneChoice({female_, male_}, [this](int place) { sex_->setValue(place == 0 ? "F" : "M"); });
    makeOneChoice({low_, high_}, [this](int place) { priority_->setValue(place == 0 ? "BAJA" : "ALTA"); });
    loadLists();
    // Has to come after loadLists(): a combo box selects the first item it is given, and
    // startOver() takes that selection away. It also hides the repeat panel before the window is
    // first shown.
    startOver();
}

QWidget* Control02::patientPanel() {
    return panel("paciente", "Paciente",
                 column({
                     fields({{field("Rut Paciente", rut_), 0},
                             {field("Paterno", paternal_), 3},
                             {field("Materno", maternal_), 3},
                             {field("Nombres", names_), 4}}),
                     fields({{field("Fecha Nacimiento", born_), 0},
                             {field("Edad", age_), 0},
                             {field("Sexo", row({female_, male_, sex_})), 0},
                             {field("Dirección", street_), 1},
                             {field("Nro.", number_), 0}}),
                     fields({{field("Telefono", phone_), 1},
                             {field("Celular", mobile_), 1},
                             {field("Previsión", insurer_), 1},
                             {field("Ciudad", city_), 1}}),
                 }));
}

QWidget* Control02::examPanel() {
    // Sets a list at a fixed width beside the boxes that show the choice, so that both rows line
    // up.
    const auto beside = [](QWidget* list, const std::vector<Item>& chosen) {
        list->setFixedWidth(370);
        return fields({{row({list}), 0}, {row(chosen), 1}});
    };
    examCode_->setFixedWidth(examCode_->sizeHint().width());
    // Room for the 50 capitals that it holds.
    exam_->setMinimumWidth(exam_->fontMetrics().horizontalAdvance(QString(50, 'N')));
    return panel("solicitud", "Examen",
                 column({
                     field("Profesional Tratante", beside(professionals_, {professional_})),
                     field("Examen a Realizar", beside(exams_, {examCode_, exam_})),
                     field("Prioridad", row({low_, high_, priority_, Stretch{}})),
                 }));
}

QWidget* Control02::repeatPanel() {
    return panel("repeticion", {},
                 column({
                     subheading("PACIENTE YA ESTA INGRESADO !!!!!!!  "),
                     row({label("Paciente ya esta ingresado en estado"), earlierState_,
                          label("Fecha examen realizado"), earlierDate_,
                          subheading("CON ESTE EXAMEN !!!!!!!"), Stretch{}}),
                     label("INGRESE EL MOTIVO POR EL CUAL DEBE VOLVER A REALIZARSE EL EXAMEN"),
                     reason_,
                     row({button({}, "Graba", [this] { saveRepeat(); }), Stretch{},
                          button({}, "Salir", [this] { leave(); })}),
                 }));
}

void Control02::loadLists() {
    Database& portal = database(Db::portal);
    setEntries(professionals_, professionalsOf(portal, user_.clinicCode));
    // A list may offer texts longer than their boxes hold; the save stores what the boxes show.
    connect(professionals_, &QComboBox::textActivated, professional_, &TextBox::setValueCut);

    const std::vector<CatalogueExam> catalogue = examCatalogue(portal);
    for (const CatalogueExam& exam : catalogue)
        exams_->addItem(exam.descrip);
    // The handler outlives this method, so it holds its own copy of the catalogue. The search
    // needs no check for a miss, because the list's texts come from that same catalogue.
    // textActivated answers to the user only, so the reset in startOver() does not run it.
    connect(exams_, &QComboBox::textActivated, this, [this, catalogue](const QString& description) {
        examCode_->setValueCut(std::ranges::find(catalogue, description, &CatalogueExam::descrip)->codigo);
        exam_->setValueCut(description);
    });
}

void Control02::lookUpPatient() {
    attempt([this] {
        // When nobody is found the boxes keep what was typed into them.
        if (const auto patient = findPortalPatient(database(Db::portal), rut_->value()))
            showPatient(*patient);
    });
}

// Also serves to empty the boxes, when given a blank patient. The insurer and the city are not
// part of the patient, so startOver() resets them itself.
void Control02::showPatient(const PortalPatient& patient) {
    paternal_->setValue(patient.paterno);
    maternal_->setValue(patient.materno);
    names_->setValue(patient.nombres);
    born_->setValue(patient.fecnac);
    age_->setValue(patient.edad);
    sex_->setValue(patient.sexo);
    street_->setValue(patient.direccion);
    number_->setValue(patient.numdir);
    phone_->setValue(patient.telefono);
    mobile_->setValue(patient.celular);
}

// Members that are not named here, such as `estado`, keep their defaults; the user and today's
// date go to the intake separately. The names must follow the order in which Referral declares
// them, or the code does not compile.
Referral Control02::typed() const {
    return {.rut = rut_->value(),
            .paterno = paternal_->value(),
            .materno = maternal_->value(),
            .nombres = names_->value(),
            .fecnac = born_->value(),
            .edad = age_->value(),
            .sexo = sex_->value(),
            .direccion = street_->value(),
            .numdir = number_->value(),
            .telefono = phone_->value(),
            .celular = mobile_->value(),
            .prevision = insurer_->value(),
            .ciudad = city_->value(),
            .codigo = examCode_->value(),
            .examen = exam_->value(),
            .prioridad = priority_->value(),
            .nomprof = professional_->value()};
}

void Control02::save() {
    const Referral referral = typed();
    // Nothing reaches the database while the check has something to refuse, and the boxes stay as
    // they are for correction.
    if (messages().refuse(entryError, checkReferral(referral))) return;

    std::optional<Referral> earlier;
    if (!attempt([&] {
            earlier = enterReferral(database(Db::portal), referral, user_, services().clock.today());
        }))
        return;
    // No earlier referral means that this one is stored. Otherwise the earlier one's state and
    // exam date are shown, and the entry waits for a reason.
    if (!earlier) return confirmAndStartOver();

    earlierState_->setValue(earlier->estado.trimmed());
    earlierDate_->setValue(dateText(earlier->fecexa));
    // From here on only the panel's own button can save.
    setRepeating(true);
    reason_->setFocus();
}

void Control02::saveRepeat() {
    // Read again from the boxes, which remain open to change while the panel is shown; hence the
    // second check of the referral below.
    const Referral referral = typed();
    const QString reason = reason_->toPlainText();
    // Kept in a variable so that both checks run and the user hears of both problems at once.
    // Within the condition below, a refused referral would hide a refused reason.
    const bool reasonRefused = messages().refuse("Aviso", checkRepeatReason(reason));
    if (messages().refuse(entryError, checkReferral(referral)) || reasonRefused) return;

    // If this fails the panel and the reason stay, so the user can try again.
    if (attempt([&] {
            enterRepeatedReferral(database(Db::portal), referral, reason, user_, services().clock.today());
        }))
        confirmAndStartOver();
}

void Control02::confirmAndStartOver() {
    messages().inform("Aviso", "DATOS GRABADOS CORRECTAMENTE");
    startOver();
}

void Control02::startOver() {
    // Emptied together with the patient, so that no data of the last one can be saved under the
    // next RUT.
    rut_->setValue({});
    showPatient({});
    for (TextBox* box : {insurer_, professional_, examCode_, exam_, priority_})
        box->setValue({});
    city_->setValue(usualCity);
    // The display boxes are already blank; the ticks and the lists must agree with them.
    for (QCheckBox* box : {female_, male_, low_, high_})
        box->setChecked(false);
    for (QComboBox* list : {professionals_, exams_})
        list->setCurrentIndex(-1);

    reason_->clear();
    setRepeating(false);
    rut_->setFocus();
}

void Control02::setRepeating(bool repeating) {
    // Blocks the ordinary save while a reason is awaited, and gives it back when the form starts
    // over.
    save_->setEnabled(!repeating);

    // The window grows and shrinks about its middle, so that the panel is not left below the screen's edge.
    const int before = height();
    repeat_->setVisible(repeating);
    // While the constructor runs there is no window on the screen to move.
    if (!isVisible()) return;
    // Applies the new size now; without it height() below would still give the old one.
    layout()->activate();
    // If the height goes from 500 to 620, the window moves up by 60. From y = 100 it lands on 40;
    // from y = 30 it stops at 0, so that the title bar is not pushed off the top.
    move(x(), std::max(0, y() + (before - height()) / 2));
}

} // namespace fichero
