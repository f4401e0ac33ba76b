<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BrighteningMode</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Brightening Mode</source>
        <translation>Aufhellmodus</translation>
    </message>
    <message>
        <source>After closing, you can reduce the brightness of the entire screen to optimize the overexposure caused by high ambient brightness.</source>
        <translation>Ausgeschaltet verringert sich die Helligkeit des ganzen Bildes, was die Überbelichtung bei heller Umgebung ausgleicht.</translation>
    </message>
</context>
<context>
    <name>FocusSettingWidget</name>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingBottomWidget</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingDeviceWidget</name>
    <message>
        <source>Tolvar Parleo V31</source>
        <translation>Tolvar Parleo V31</translation>
    </message>
    <message>
        <source>Tolvar Parleo V33</source>
        <translation>Tolvar Parleo V33</translation>
    </message>
    <message>
        <source>Tolvar Parleo L70</source>
        <translation>Tolvar Parleo L70</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingImageWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingMode</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>360P</source>
        <translation>360P</translation>
    </message>
    <message>
        <source>720P</source>
        <translation>720P</translation>
    </message>
    <message>
        <source>1080P</source>
        <translation>1080P</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>Angle and Frame</source>
        <translation>Winkel und Bildausschnitt</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>Bildversatz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>50Hz</source>
        <translation>50Hz</translation>
    </message>
    <message>
        <source>60Hz</source>
        <translation>60Hz</translation>
    </message>
    <message>
        <source>Auto-Frame</source>
        <translation>Auto-Framing</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>Solo-Framing</translation>
    </message>
    <message>
        <source>Switching to fixed angle mode will turn off gesture recognition, are you sure you want to do that?</source>
        <translation>Der feste Blickwinkel schaltet die Gestenerkennung aus. Möchten Sie wirklich wechseln?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The angle fine-tuning function will be fixed in the next firmware release, please wait patient.</source>
        <translation>Die Winkel-Feinabstimmung kommt mit der nächsten Firmware-Version. Bitte haben Sie etwas Geduld.</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingModeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>Persönlicher Modus</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>Livestream-Modus</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>Konferenzraum-Modus</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>Update prüfen</translation>
    </message>
    <message>
        <source>Copy successful</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Tolvar Parleo V31</source>
        <translation>Tolvar Parleo V31</translation>
    </message>
    <message>
        <source>Tolvar Parleo V33</source>
        <translation>Tolvar Parleo V33</translation>
    </message>
    <message>
        <source>Tolvar Parleo V21</source>
        <translation>Tolvar Parleo V21</translation>
    </message>
    <message>
        <source>Tolvar Parleo V24</source>
        <translation>Tolvar Parleo V24</translation>
    </message>
    <message>
        <source>Helmix L70 Video Bar</source>
        <translation>Helmix L70 Video Bar</translation>
    </message>
</context>
<context>
    <name>HXHomeWindow</name>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>HXPickSoundWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Pick-Up Mode</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>Omni-Directional</source>
        <translation>Kugelcharakteristik</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>Gerichtete Aufnahme</translation>
    </message>
</context>
<context>
    <name>HxGestureCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Gesture</source>
        <translation>Gesten</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Speaker on/off</source>
        <translation>Lautsprecher an/aus</translation>
    </message>
    <message>
        <source>Microphone on/off</source>
        <translation>Mikrofon an/aus</translation>
    </message>
    <message>
        <source>Frame zoom in/out</source>
        <translation>Bildausschnitt zoomen</translation>
    </message>
    <message>
        <source>Light on/off</source>
        <translation>Licht an/aus</translation>
    </message>
    <message>
        <source>As gesture recognition conflicts with fixed angle mode, it will automatically adjust to angle fine-tuning mode for you, are you sure you want to turn on the gesture recognition feature?</source>
        <translation>Die Gestenerkennung verträgt sich nicht mit dem festen Blickwinkel; die Kamera wechselt dafür in die Winkel-Feinabstimmung. Möchten Sie die Gestenerkennung wirklich einschalten?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>HxLightCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>Automatische Lichtanpassung</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>Eingeschaltet geht das Licht nicht aus, wenn Sie den Winkel der Leuchte verstellen. So bleibt das Licht immer an.</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person's face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>Die Helligkeit des Lichts richtet sich nach der erkannten Helligkeit des Gesichts, damit das Videobild besser aussieht.</translation>
    </message>
</context>
<context>
    <name>whiteBalanceSettingWidget</name>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>2300K</source>
        <translation>2300K</translation>
    </message>
    <message>
        <source>6500K</source>
        <translation>6500K</translation>
    </message>
</context>
</TS>
