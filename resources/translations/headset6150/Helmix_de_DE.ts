<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EqualizerView</name>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Helmix Signature</source>
        <translation>Helmix Signature</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustik</translation>
    </message>
    <message>
        <source>Bass booster</source>
        <translation>Bass-Verstärker</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>R&amp;B</source>
        <translation>R&amp;B</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elektronisch</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassik</translation>
    </message>
</context>
<context>
    <name>Headphone6150SettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>Umgebungsgeräusche</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>This is your mac address for your Helmix device</source>
        <translation>Dies ist die MAC-Adresse Ihres Helmix-Geräts.</translation>
    </message>
</context>
<context>
    <name>SettingContainerView</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>Die Headset-Einstellungen können nur von einem Gerät aus geändert werden. Bitte schließen Sie die Helmix-App oder -Software auf dem anderen Gerät.</translation>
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
        <source>Take off the headset to modify this setting.</source>
        <translation>Nehmen Sie das Headset ab, um diese Einstellung zu ändern.</translation>
    </message>
    <message>
        <source>This will take about 15 seconds.</source>
        <translation>Dies dauert etwa 15 Sekunden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>NoiseCancellingView</name>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>Umgebungsgeräusche</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Noise Cancelling</source>
        <translation>Geräuschunterdrückung</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low power consumption state</source>
        <translation>Stromsparmodus</translation>
    </message>
</context>
<context>
    <name>HeadphoneSettingView</name>
    <message>
        <source>SMART CONTROL</source>
        <translation>Intelligente Steuerung</translation>
    </message>
    <message>
        <source>Auto phone call pick up</source>
        <translation>Automatische Anrufannahme</translation>
    </message>
    <message>
        <source>When enabled, phone will be automatically pickup if you take off your headsets</source>
        <translation>Der Anruf wird angenommen, wenn Sie das Headset aufsetzen.</translation>
    </message>
    <message>
        <source>Auto audio control play</source>
        <translation>Automatische Wiedergabe</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically play if you put on your headsets</source>
        <translation>Die Wiedergabe wird fortgesetzt, wenn Sie das Headset aufsetzen.</translation>
    </message>
    <message>
        <source>Auto audio control pause</source>
        <translation>Automatische Pause</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically paused if you take off your headsets</source>
        <translation>Die Wiedergabe wird angehalten, wenn Sie das Headset abnehmen.</translation>
    </message>
    <message>
        <source>Smart Mute</source>
        <translation>Intelligente Stummschaltung</translation>
    </message>
    <message>
        <source>When enabled, the mic will be automatically muted when lift up earpiece with mic boom or take off headsets</source>
        <translation>Das Mikrofon wird stummgeschaltet, wenn Sie das Headset abnehmen oder die Ohrmuschel auf der Mikrofonseite anheben.</translation>
    </message>
    <message>
        <source>Wearing Sensitivity</source>
        <translation>Trageempfindlichkeit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>SOUND1</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Sidetone</source>
        <translation>Mithörton</translation>
    </message>
    <message>
        <source>When enabled, the headsets will automatically enter sidetone mode when you make phone call</source>
        <translation>Hören Sie sich bei Anrufen deutlicher.</translation>
    </message>
    <message>
        <source>Prompt Voice</source>
        <translation>Ansagetöne</translation>
    </message>
    <message>
        <source>INDICATOR LIGHTS</source>
        <translation>Anzeigeleuchten</translation>
    </message>
    <message>
        <source>Mute indicator</source>
        <translation>Stummschaltungsanzeige</translation>
    </message>
    <message>
        <source>When enabled, the mute light on the mic boom will light up whenever your mic is muted</source>
        <translation>Die Stummschaltungsleuchte leuchtet rot, wenn das Mikrofon stummgeschaltet ist.</translation>
    </message>
    <message>
        <source>Busy light</source>
        <translation>Besetztlicht</translation>
    </message>
    <message>
        <source>When enabled, the mic boom busy light will turn red when you are on a call. The light will turn blue when you are charging your headset or listening to music.</source>
        <translation>Das Besetztlicht leuchtet während eines Anrufs rot und beim Laden oder bei der Audiowiedergabe blau.</translation>
    </message>
    <message>
        <source>Wearing sensitivity depends on the pressure between the earcups and your ears. We recommend using the Normal setting.</source>
        <translation>Die Trageempfindlichkeit hängt vom Druck zwischen den Ohrmuscheln und Ihren Ohren ab. Wir empfehlen die Einstellung „Normal“.</translation>
    </message>
    <message>
        <source>An appropriate wearing sensitivity can improve your experience with Smart Control.</source>
        <translation>Eine passende Trageempfindlichkeit verbessert die intelligente Steuerung. </translation>
    </message>
    <message>
        <source>For example, if the microphone mutes for no reason during a call, Increased mode may help Smart Mute adapt to the situation better.</source>
        <translation>Wenn sich das Mikrofon zum Beispiel während eines Anrufs grundlos stummschaltet, kann der Modus „Erhöht“ der intelligenten Stummschaltung helfen, sich besser anzupassen.</translation>
    </message>
</context>
<context>
    <name>Headphone6150FirmwareInfoView</name>
    <message>
        <source>Please go to the Helmix mobile app to update.</source>
        <translation>Bitte aktualisieren Sie in der Helmix-App auf Ihrem Mobilgerät.</translation>
    </message>
</context>
</TS>
