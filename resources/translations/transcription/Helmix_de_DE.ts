<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AsrOrderView</name>
    <message>
        <source>Transcription Order</source>
        <translation>Transkriptionsauftrag</translation>
    </message>
    <message>
        <source>Estimated finish time</source>
        <translation>Voraussichtliche Fertigstellung</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Aufnahmedauer</translation>
    </message>
    <message>
        <source>Transcription Language</source>
        <translation>Transkriptionssprache</translation>
    </message>
    <message>
        <source>Correct language selection will increase transcription accuracy. Please choose carefully.</source>
        <translation>Die richtige Sprache verbessert die Genauigkeit der Transkription. Bitte sorgfältig wählen.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Login expired. Please log in again.</source>
        <translation>Anmeldung abgelaufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>Etwas ist schiefgelaufen, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>The recording file has been deleted.</source>
        <translation>Die Aufnahmedatei wurde gelöscht.</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>Unbekannter Fehler, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>AsrTranscribeTool</name>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
</context>
</TS>
