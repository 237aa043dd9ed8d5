// What the tests of the clinics' windows share.
#pragma once

#include "referrals/clinic_user.h"
#include "referrals/image_viewer.h"
#include "referrals/web_tables.h"
#include "support/browser.h"
#include "support/installation_test.h"
#include "support/user.h"

namespace fichero {

class PortalFixture : public InstallationTest {
protected:
    // Names the databases a test works with. The portal alone is the default; tests that also
    // reach the centre or other databases list them here.
    explicit PortalFixture(const std::vector<Db>& used = {Db::portal}) : InstallationTest(used) {}

    Database& portal() { return db(Db::portal); }
    QStringList portalRows(const Sql& query) { return rows(query, Db::portal); }

    void setViewer() {
        set(viewerSettings::host, "visor.example.org:8080");
        set(viewerSettings::user, "con sultorio");
        set(viewerSettings::password, "a&b=ñ#%");
    }
    // Spells out the address expected from the settings in setViewer(), so the two must change
    // together. The user and password are percent-encoded; a raw & would start a new parameter and
    // a raw # would cut the query short.
    static QString addressOf(int accessionNumber) {
        return "http://visor.example.org:8080?user_name=con%20sultorio&password=a%26b%3D%C3%B1%23%25"
               "&accession_number=" +
               QString::number(accessionNumber);
    }

    // The code 3 selects her professionals and notes, and the clinic's name her referrals.
    const ClinicUser nurse{"71.000.002-6", "Olga Ibrando", 3, "CONSULTORIO TELMIR PRADUL"};
    const QString otherClinic = "CONSULTORIO VORESKALIN";
    const QString rosa = "44.172.635-K";
    const QString hernan = "70.000.002-8";
    RecordedBrowser browser;
};

} // namespace fichero
