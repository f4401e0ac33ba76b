<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dongle6160SettingView</name>
    <message>
        <source>Historical Paired Device</source>
        <translation>Zuvor gekoppelte Geräte</translation>
    </message>
    <message>
        <source>Mannual input</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>Enter the Serial Number of the device and click Connect to complete pairing.</source>
        <translation>Geben Sie die Seriennummer des Geräts ein und klicken Sie zum Koppeln auf „Verbinden“.</translation>
    </message>
    <message>
        <source>Please make sure the device is in pairing mode. Pairing requires a restart of the dongle. Are you sure you want to continue?</source>
        <translation>Bitte stellen Sie sicher, dass sich das Gerät im Kopplungsmodus befindet. Zum Koppeln wird der Dongle neu gestartet. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Verbindung.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This serial number does not exist. Please try again.</source>
        <translation>Diese Seriennummer existiert nicht. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Server is temporarily unavailable, please try again later.</source>
        <translation>Server vorübergehend nicht erreichbar, bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>Der Dongle funktioniert nicht richtig. Bitte ziehen Sie den Dongle ab und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>Einstellung fehlgeschlagen. Bitte versuchen Sie es erneut oder starten Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>Die Headset-Einstellungen können nur von einem Gerät aus geändert werden. Bitte schließen Sie die Helmix-App oder -Software auf dem anderen Gerät.</translation>
    </message>
</context>
</TS>
