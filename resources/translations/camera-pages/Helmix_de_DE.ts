<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CameraDevSettingPage</name>
    <message>
        <source>Fixed Angle</source>
        <translation>Fester Winkel</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>Das Sichtfeld (FoV) ist der gesamte Bereich, den die Kamera in einem Moment erfassen kann. Das größte Sichtfeld beträgt 95.</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>Solo-Framing</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>Die Kamera folgt der vordersten Person im Bild.</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>Verringert das Flackern aufgenommener Bilder bei künstlicher Beleuchtung wie Leuchtstofflampen oder LED-Bildschirmen. Wählen Sie eine Anti-Flacker-Frequenz von 50Hz oder 60Hz, um Flackern im Video zu vermeiden.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>Bildversatz</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
</context>
<context>
    <name>CameraDisplayCtrlToolbar</name>
    <message>
        <source>Select Microphone</source>
        <translation>Mikrofon wählen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>CameraImageProcPage</name>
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
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CameraLightPage</name>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>Eingeschaltet geht das Licht nicht aus, wenn Sie den Winkel der Leuchte verstellen. So bleibt das Licht immer an.</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person&apos;s face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>Die Helligkeit des Lichts richtet sich nach der erkannten Helligkeit des Gesichts, damit das Videobild besser aussieht.</translation>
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
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>Automatische Lichtanpassung</translation>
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
        <source>Cool</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CameraSoundPage</name>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>Mit der Richtungsaufnahme lässt sich der Winkelbereich wählen, aus dem das Mikrofon des Geräts aufnimmt</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>KI-Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>Richtungsaufnahme</translation>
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
</TS>
