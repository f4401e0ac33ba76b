<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConnectionsView</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Two devices can be connected to your headset simultaneously.</source>
        <translation>Mit Ihrem Headset können zwei Geräte gleichzeitig verbunden sein.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Bluetooth Dongle</source>
        <translation>Bluetooth-Dongle</translation>
    </message>
</context>
<context>
    <name>DisableConnectionsView</name>
    <message>
        <source>This feature is only available in Bluetooth mode. Please connect your headset with the Helmix dongle.</source>
        <translation>Diese Funktion ist nur im Bluetooth-Modus verfügbar. Bitte verbinden Sie Ihr Headset über den Helmix-Dongle.</translation>
    </message>
</context>
<context>
    <name>Headphone6154FirmwareInfoView</name>
    <message>
        <source>Please update firmware by connecting a USB cable or via the Helmix app.</source>
        <translation>Bitte aktualisieren Sie die Firmware über ein USB-Kabel oder die Helmix-App.</translation>
    </message>
</context>
<context>
    <name>Headphone6154SettingView</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>Einstellung fehlgeschlagen. Bitte versuchen Sie es erneut oder starten Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Switch Connection?</source>
        <translation>Verbindung wechseln?</translation>
    </message>
    <message>
        <source>This will disconnect %1.</source>
        <translation>Dadurch wird %1 getrennt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Your headset has entered pairing mode, please complete pairing on another Bluetooth device.</source>
        <translation>Ihr Headset befindet sich im Kopplungsmodus. Bitte schließen Sie die Kopplung auf einem anderen Bluetooth-Gerät ab.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Your headset can now be discovered on another Bluetooth device.</source>
        <translation>Ihr Headset kann jetzt von einem anderen Bluetooth-Gerät gefunden werden.</translation>
    </message>
    <message>
        <source>Your headset will not be able to reconnect to this device. Are you sure you want to remove it?</source>
        <translation>Ihr Headset kann sich dann nicht mehr mit diesem Gerät verbinden. Möchten Sie es wirklich entfernen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>Setting6154View</name>
    <message>
        <source>Sound_6154</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Voice Prompts</source>
        <translation>Sprachansagen</translation>
    </message>
    <message>
        <source>When turned on, you will hear voice prompts when you mute or unmute the mic.</source>
        <translation>Wenn aktiviert, hören Sie beim Stummschalten und Einschalten des Mikrofons eine Sprachansage.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>Automatisch ausschalten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>LED Indicators</source>
        <translation>LED-Anzeigen</translation>
    </message>
    <message>
        <source>Power-On Indicator</source>
        <translation>Betriebsanzeige</translation>
    </message>
    <message>
        <source>Mute Indicator</source>
        <translation>Stummschaltanzeige</translation>
    </message>
    <message>
        <source>Turns red when the microphone is muted.</source>
        <translation>Leuchtet rot, wenn das Mikrofon stummgeschaltet ist.</translation>
    </message>
    <message>
        <source>Busy Light</source>
        <translation>Besetztanzeige</translation>
    </message>
    <message>
        <source>Turns red during calls.</source>
        <translation>Leuchtet während Anrufen rot.</translation>
    </message>
</context>
</TS>
