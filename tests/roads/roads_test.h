// The fixture of the tests that cross the whole program, in the edition of 2031.
#pragma once

#include "referrals/clinic_user.h"
#include "referrals/web_tables.h"
#include "support/installation_test.h"
#include "support/user.h"

namespace fichero {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

// Fails a test in which a window, or a paper from takePrints(), shows a year of the present edition.
class RoadsTest : public InstallationTest, private QObject {
protected:
    explicit RoadsTest(const std::vector<Db>& used = {Db::colegio, Db::portal, Db::centro, Db::local});

    void run(const QStringList& programs);
    std::vector<Print> takePrints();

    // Emilia's family gives no more than the wizard demands, and stops before sending it.
    void fillWizard(const User& family) const;
    static void findStudent(User& record, const QString& rut);
    // Adds what the office demands beyond that.
    static void completeWizardsRecord(const User& record);

    void offerMammograms();
    // Rosa's mammogram, up to "Graba".
    static void fillIntake(const User& intake);
    // The same for any patient, without a window. False for one who was referred already.
    bool refer(const QString& rut);
    // What the centre's own programs write: the appointment, with a note, and later the images.
    void book(const QString& rut);
    void perform(const QString& rut, qint64 accessionNumber);

    const QString emilia = "44.172.635-K";
    const QString rosa = "70.000.001-K";
    const ClinicUser nurse{"71.000.002-6", "Olga Ibrando", 3, "CONSULTORIO TELMIR PRADUL"};

    const QString stepOneDone = "AVISO: PROCESO PASO 1 MATRICULA 2031 FINALIZADO ................";
    const QString saved = "Aviso: Datos grabados correctamente....";
    const QString referred = "Aviso: DATOS GRABADOS CORRECTAMENTE";

    // The two ways to synchronise, each after the copy.
    const QStringList fourSteps{"carga_cesfam_1", "carga_cesfam_2", "carga_cesfam_3", "carga_cesfam_a",
                                "carga_cesfam_b"};
    const QStringList stepsInOne{"carga_cesfam_1", "carga_cesfam_juntos"};

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace fichero
