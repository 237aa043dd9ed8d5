/*
 * Runs the batch programs that send mail and WhatsApp messages against a Python server on the
 * loopback address, then compares the exit status, the messages shown and what the server wrote to
 * the file "received". The constructor points hosts and credentials at that server but leaves the
 * ports open. serve() fills one in, so a test calls it before running a program that has to
 * connect. Settings changed inside a test stay in force for its later runs, which several
 * expectations rely on. The last two tests need no server: one checks files in the home folder,
 * the other rows in the local database.
 */
#include "start/areas/area.h"
#include "support/user.h"
#include "temp/results/address_tables.h"
#include "temp/results/batch_files_test.h"
#include "temp/results/messaging.h"
#include "ui/message_boxes.h"

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The wrong password in the refusal test starts with the same word, so a single search there
// covers both.
const QString password = "cl4ve; secreta";
// The wrong token used further down shares the first group of digits, so one search for that group
// finds either of them.
const QString token = "111-222-333-44444";

class MessagingTest : public BatchFilesTest {
protected:
    // Both providers share one password and differ in mailbox and encryption. The mailbox is built
    // from the provider's section, so the mails in the record tell which one logged in. Setting
    // no_proxy to "*" keeps a proxy configured in the environment from coming between the programs
    // and 127.0.0.1.
    MessagingTest() : BatchFilesTest({Db::local}) {
        qputenv("no_proxy", "*");
        for (const MailProvider& provider : {providerA, providerB}) {
            set(provider.host, "127.0.0.1");
            set(provider.mailbox, provider.host.section + "@example.org");
            set(provider.password, password);
        }
        set(providerB.encryption, "tls");
        set(whatsAppHost, "127.0.0.1");
        set(whatsAppToken, token);
        set(whatsAppNumber, "+56 9 0000 0000");
        set(trustedCertificates, "ca.pem");
        put("hola/CHILE.PDF", attachment);
    }
    // Runs before the members and the base class are destroyed, so the server process has ended by
    // then.
    ~MessagingTest() override { stop(); }

    // Starts a fresh server of the given kind and stores the port it prints as its first line. The
    // old server is stopped before "received" is emptied, otherwise it could still write into the
    // new record.
    void serve(const QString& kind, const Setting& port) {
        stop();
        put("received", "");
        server_.start("/usr/bin/python3", {judge("loopback_server.py"), kind, home.path()});
        // The wait has no time limit, but it returns false when the process ends, so a server that
        // fails to start shows its error output instead of hanging the test.
        while (!server_.canReadLine())
            ASSERT_TRUE(server_.waitForReadyRead(-1)) << server_.readAllStandardError().toStdString();
        set(port, server_.readLine().trimmed());
    }
    // Also called when nothing is running: kill() then has no effect and waitForFinished() returns
    // at once.
    void stop() {
        server_.kill();
        server_.waitForFinished();
    }
    // An empty record gives an empty list, because empty parts are skipped.
    QStringList received() { return contentOf("received").split('\n', Qt::SkipEmptyParts); }

    // Goes through "vamos" and so through providerA; tests that use it serve on that provider's
    // port.
    int sendResult(const QString& name = "Ana", const QString& address = "ana@example.org") {
        return runBatchProgram("vamos", {"--nombre", name, "--correo", address});
    }

    // The explicit length of 11 is needed because the literal holds a null byte, where a plain
    // conversion would stop. Each block ends in a line with a lone dot, which ends a message in
    // SMTP, and 5000 blocks make 55,000 bytes. As a member it is initialised before the
    // constructor body writes it to disk.
    const QByteArray attachment = QByteArray("%PDF\0\xff\r\n.\r\n", 11).repeated(5000);

private:
    QProcess server_;
};
ON_SQLITE(MessagingTest);

TEST_P(MessagingTest, TheResultMailArrivesIntactThroughEitherProvider) {
    // Each program is tied to its own provider and way of encrypting: "vamos" to providerA with
    // STARTTLS, "vamos2" to providerB with TLS from the first byte.
    for (const auto& [program, provider, kind] :
         {std::tuple{"vamos", providerA, "starttls"}, {"vamos2", providerB, "smtps"}}) {
        serve(kind, provider.port);
        // The blanks around the name and the address must be gone from the envelope, the headers
        // and the body below.
        EXPECT_EQ(
            runBatchProgram(program, {"--nombre", " María Ñúñez Ibáñez ", "--correo", " ana@example.org "}),
            0);
        EXPECT_THAT(messages.take(), ElementsAre("Error de Ingreso: Correos enviados"));

        const QString mailbox = installation.text(provider.mailbox);
        const QString from = "Laboratorio Tavolux<" + mailbox + '>';
        EXPECT_THAT(received(),
                    IsSupersetOf<QString>(
                        {"login " + mailbox, "envelope " + mailbox + " ana@example.org", "from: " + from,
                         "to: Resultado Antigeno Covid <ana@example.org>",
                         "disposition-notification-to: " + from, "return-receipt-to: " + from,
                         "subject: Estimado(a) María Ñúñez Ibáñez Adjunto informe resultado Antigeno Covid "
                         "Laboratorio Tavolux",
                         "text/html <p></p><p><b>Estimada Sr(ta).  María Ñúñez Ibáñez</b></p><p>&nbsp;</p>"
                         "<p>Junto con saludar, envíamos adjuntos resultado Antigeno Test de Covid.</p>"
                         "<p>Saludos Cordiales.</p><p>&nbsp;</p><p><b>LABORATORIO TAVOLUX</b></p>"
                         "<p>Mensajería WhatsApp +56 9 0000 0000</p><p>Divor Uvozud - Chile</p>",
                         "application/pdf CHILE.PDF"}));
        // The server saves the decoded attachment, so this compares all 55,000 bytes, including
        // the null bytes and the lone dots.
        EXPECT_EQ(readFile(home.filePath("attachment")), attachment);
    }
}

// The line break in the name must turn into a blank. Then "Bcc:" occurs in just two recorded
// lines, the subject and the body, where the angle brackets are escaped as well. A third match
// would mean that the name had created a header of its own.
TEST_P(MessagingTest, ANameAddsNeitherHeaderNorMarkup) {
    serve("starttls", providerA.port);
    ASSERT_EQ(sendResult("<a href=x>\r\nBcc: otro@example.org"), 0);
    EXPECT_THAT(received().filter("bcc:", Qt::CaseInsensitive),
                ElementsAre(HasText("subject: Estimado(a) <a href=x> Bcc"), HasText("&lt;a href=x&gt; Bcc")));
}

// Only the outer white space goes: "  Ana  Maria " becomes "Ana  Maria", with its two inner
// blanks.
TEST_P(MessagingTest, ANameKeepsTheBlanksInsideIt) {
    serve("starttls", providerA.port);
    const struct {
        QString given, kept;
    } names[]{{"  Ana  Maria ", "Ana  Maria"}, {"\tJosé  Núñez\n", "José  Núñez"}};
    for (const auto& [given, kept] : names) {
        // One server handles both names, so the record is emptied to keep the first mail from
        // satisfying the second check.
        put("received", "");
        ASSERT_EQ(sendResult(given), 0);
        EXPECT_THAT(received(), testing::AllOf(testing::Contains("subject: Estimado(a) " + kept +
                                                                 " Adjunto informe resultado Antigeno Covid "
                                                                 "Laboratorio Tavolux"),
                                               testing::Contains(HasText("Sr(ta).  " + kept + "</b>"))));
    }
}

TEST_P(MessagingTest, AMailThatCannotGoSafelyIsAnError) {
    // The argument is evaluated first, so the program has already run when the body starts. Taking
    // the messages empties the list for the next refusal.
    const auto expectRefusal = [&](int status, const QString& number) {
        EXPECT_EQ(status, 1);
        const QStringList shown = messages.take();
        EXPECT_THAT(shown, ElementsAre(HasText("Error: No se pudo enviar el mensaje\nError: " + number +
                                               "\nMensaje: ")));
        EXPECT_FALSE(shown.join(' ').contains("cl4ve"));
        // An accepted login would leave a line in the record, so an empty one shows that the run
        // ended before that.
        EXPECT_THAT(received(), IsEmpty());
    };
    serve("plain", providerA.port);
    expectRefusal(sendResult(), "64");

    serve("starttls", providerA.port);
    // A blank address, one that would smuggle in a second recipient command, and a list of two are
    // all turned down with 43.
    for (const char* address :
         {" ", "a@example.org>\r\nRCPT TO:<b@example.org", "a@example.org, b@example.org"})
        expectRefusal(sendResult("Ana", address), "43");
    set(providerA.password, "cl4ve errada");
    expectRefusal(sendResult(), "67");
    set(providerA.host, "localhost"); // not the name in the certificate
    // The wrong password is still set, yet the error is 60 and not 67: the certificate is checked
    // before the login.
    expectRefusal(sendResult(), "60");
    set(providerA.host, "127.0.0.1");
    set(trustedCertificates, "");
    expectRefusal(sendResult(), "60");
    // The certificate setting is still empty, but the missing attachment is reported first, with
    // 26 instead of 60.
    QFile::remove(home.filePath("hola/CHILE.PDF"));
    expectRefusal(sendResult(), "26");
}

// This program takes host, mailbox and password from providerA but its port from componentPort.
TEST_P(MessagingTest, EnviacorreosSendsItsFixedMail) {
    serve("starttls", componentPort);
    EXPECT_EQ(runBatchProgram("enviacorreos", {"--correo", "ana@example.org"}), 0);
    EXPECT_THAT(messages.take(), ElementsAre("Correo Enviado"));
    // The expected date is literal except for its last five characters, the zone offset such as
    // -0300, which depends on the machine.
    EXPECT_THAT(
        received(),
        IsSupersetOf<QString>({"login correo_a@example.org", "from: correo_a@example.org",
                               "to: ana@example.org", "subject: Asunto del Correo", "x-priority: 2",
                               "date: 15 Mar 2024 10:30:00 " + clock.now().toString(Qt::RFC2822Date).right(5),
                               "text/plain Cuerpo del mensaje de Correo"}));
    // The setting keeps the port of the server just stopped, so the connection itself fails.
    stop();
    EXPECT_EQ(runBatchProgram("enviacorreos", {"--correo", "ana@example.org"}), 1);
    EXPECT_THAT(messages.shown, ElementsAre(testing::Field(&Message::icon, Message::Icon::Exclamation)));
}

// Uses real message boxes in place of the recorded ones. The run blocks in the box until the
// second function closes it, and only then can it return 0.
TEST_P(MessagingTest, CorreoEnviadoGoesAwayAtAnyKeyOrClick) {
    serve("starttls", componentPort);
    MessageBoxes boxes;
    const Services desktop{installation, databases, boxes, clock, printer};
    const BatchProgram& program =
        *std::ranges::find(everyArea().programs, "enviacorreos", &BatchProgram::name);
    // Neither X nor a click on the label touches a button, so each must close the box by itself.
    const std::function<void(User&)> closers[]{[](User& box) { box.press(Qt::Key_X); },
                                               [](User& box) { box.click("qt_msgbox_label"); }};
    for (const auto& close : closers)
        whileModal(
            [&] {
                EXPECT_EQ(runBatch(program, desktop, {{"correo", "ana@example.org"}}), 0);
            },
            [&](User& box) {
                EXPECT_EQ(box.text("qt_msgbox_label"), "Correo Enviado");
                box.expectFitsScreen("correo_enviado");
                close(box);
            });
}

// Each case spoils one thing and looks for the advice that names the settings to correct.
TEST_P(MessagingTest, EnviacorreosSaysInSpanishWhatToCorrect) {
    const struct {
        std::function<void()> spoil;
        QString advice;
    } cases[]{
        {[&] { set(providerA.host, "localhost"); },
         "No se pudo confiar en el certificado del servidor. Revise que [correo_a] servidor sea el nombre"},
        {[&] { set(trustedCertificates, ""); }, "y que [red] certificados nombre el archivo de la autoridad"},
        {[&] { set(providerA.password, "errada"); },
         "no aceptó la casilla o su clave. Revise [correo_a] cuenta"},
        {[&] { stop(); }, "No se llegó al servidor de correo. Revise [correo_a] servidor y "
                          "[correo_a] puerto_enviacorreos"},
    };
    for (const auto& [spoil, advice] : cases) {
        serve("starttls", componentPort);
        // Comes after serve(), because the last case stops the server just started and needs its
        // port to be in the settings.
        spoil();
        EXPECT_EQ(runBatchProgram("enviacorreos", {"--correo", "ana@example.org"}), 1);
        ASSERT_EQ(messages.shown.size(), 1U);
        const Message shown = messages.shown.front();
        EXPECT_TRUE(shown.text.startsWith("No se envió el correo.\n")) << shown.text;
        EXPECT_THAT(shown.text, HasText(advice));
        EXPECT_FALSE(shown.detail.isEmpty());
        // The advice must not reveal the wrong password that the third case sets.
        EXPECT_FALSE((shown.text + shown.detail).contains("errada"));
        // Empties the list so that the size check holds for the next case, just as the settings
        // below are put back.
        messages.take();
        set(providerA.host, "127.0.0.1");
        set(trustedCertificates, "ca.pem");
        set(providerA.password, password);
    }
}

TEST_P(MessagingTest, TheWhatsAppPostArrivesOrIsAnError) {
    // In a form body, an unescaped "&token=2" would begin a field of its own and "+" would be read
    // as a blank.
    const auto post = [&](const QString& telephone = "56900000001") {
        return runBatchProgram("aaa_envio_watsapp", {"--telefono", telephone, "--texto", "¿1+1 &token=2?"});
    };
    serve("https", whatsAppPort);
    // This number is refused with 2 and is not posted: the exact list below has room for a single
    // message.
    EXPECT_EQ(post("+569"), 2);
    EXPECT_EQ(post(), 0);
    EXPECT_THAT(received(),
                ElementsAre("/api/message/send", "application/x-www-form-urlencoded",
                            "targetPhone 56900000001", "message ¿1+1 &token=2?", "token " + token));

    set(trustedCertificates, "");
    EXPECT_EQ(post(), 1);
    set(trustedCertificates, "ca.pem");
    set(whatsAppToken, "111-000-000-00000");
    EXPECT_EQ(post(), 1);
    // The server kind "silent" is paired with a low networkPatience, so the run ends with 1
    // instead of waiting on.
    serve("silent", whatsAppPort);
    set(networkPatience, "1");
    EXPECT_EQ(post(), 1);
    // Nothing was taken from the list in this test, so the loop covers every run above, with the
    // right token and the wrong one.
    for (const Message& message : messages.shown)
        EXPECT_FALSE((message.text + message.detail).contains("111-"));
}

// The three runs differ in the files present: with no registrar there is an error text, with the
// registrar but no DLL a silent 1, and only with both the announcement and 0.
TEST_P(MessagingTest, AceptaAnnouncesOnlyARegistration) {
    EXPECT_EQ(runBatchProgram("acepta"), 1);
    EXPECT_THAT(messages.take(), ElementsAre(HasText("DLLSelfRegister")));

    ASSERT_TRUE(QFile::copy(STAND_IN_REGISTRAR, home.filePath("registrador.so")));
    EXPECT_EQ(runBatchProgram("acepta"), 1);
    EXPECT_THAT(messages.take(), IsEmpty());

    put("correo64.dll");
    EXPECT_EQ(runBatchProgram("acepta"), 0);
    EXPECT_THAT(messages.take(), ElementsAre("Registrado ocx"));
}

TEST_P(MessagingTest, CargaCorreosLeavesEachPatientsLastAddress) {
    // The last two patients share a blank or "SIN RUT" with rows loaded below. Such a value
    // identifies nobody, so their addresses must stay.
    db(Db::local).insertAll(zpaciente(), {{"1-9", "viejo@example.org"},
                                          {"2-7", "suyo@example.org", "P123"},
                                          {"", "turista@example.org", "P456"},
                                          {"SIN RUT", "otro@example.org", "P789"}});
    db(Db::local).insertAll(estosson(), {{"1-9", "z@example.org"},
                                         {" 1-9", " a@example.org"},
                                         {"3-5", "nadie@example.org"},
                                         {" ", "ajeno@example.org"},
                                         {"SIN RUT", "sinrut@example.org"}});
    expectAllOrNothing([&] { runBatchProgram("carga_correos"); });
    EXPECT_THAT(rows("SELECT * FROM zpaciente", Db::local),
                ElementsAre("1-9|CORREO|a@example.org", "2-7|P123|suyo@example.org",
                            "|P456|turista@example.org", "SIN RUT|P789|otro@example.org"));
}

} // namespace
} // namespace fichero
