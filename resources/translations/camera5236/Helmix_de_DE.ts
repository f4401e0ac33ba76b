<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>Bei einem Sichtfeld von 65 oder 78 oder eingeschaltetem HDR kann nicht ins Hochformat gewechselt werden.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>Zum Wechsel zwischen Quer- und Hochformat muss die Kamera neu starten. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>Camera5236ContentView</name>
    <message>
        <source>Please drag the check box in the screen, the area metering will adjust the global exposure according to the average brightness of the frame selection screen.</source>
        <translation>Ziehen Sie den Rahmen im Bild: Die Bereichsmessung passt die Gesamtbelichtung an die mittlere Helligkeit des gewählten Bereichs an.</translation>
    </message>
    <message>
        <source>The display is not working correctly because the connection between the device and the PC was disconnected during the firmware update. Please try updating firmware again to fix this problem.</source>
        <translation>Die Anzeige funktioniert nicht richtig, weil die Verbindung zwischen Gerät und PC während des Firmware-Updates unterbrochen wurde. Bitte aktualisieren Sie die Firmware erneut, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>The system allocates memory resources abnormally, resulting in the inability to stream normally. Please restart the software.</source>
        <translation>Das System konnte keinen Speicher zuweisen, daher ist kein Videostream möglich. Bitte starten Sie die Software neu.</translation>
    </message>
    <message>
        <source>you are currently using third-party software</source>
        <translation>Die Kamera wird gerade von einer anderen Software verwendet</translation>
    </message>
    <message>
        <source>An exception occurred on the Helmix device, please unplug the device and try again.</source>
        <translation>Am Helmix-Gerät ist ein Fehler aufgetreten. Bitte trennen Sie das Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Loading failed, try again.</source>
        <translation>Laden fehlgeschlagen, bitte erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>Camera5236DevSettingPage</name>
    <message>
        <source>Angle And Frame</source>
        <translation>Winkel und Bildausschnitt</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Output Quality</source>
        <translation>Ausgabequalität</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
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
        <source>Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with USB2.0 and in portrait mode.</source>
        <translation>Der verlustfreie Modus kann nicht zusammen mit 4K eingeschaltet und weder über USB 2.0 noch im Hochformat verwendet werden.</translation>
    </message>
    <message>
        <source>4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a USB 2.0 connection and in portrait mode.</source>
        <translation>4K kann nicht zusammen mit 60 FPS, dem verlustfreien Modus oder HDR eingeschaltet und weder über USB 2.0 noch im Hochformat verwendet werden.</translation>
    </message>
    <message>
        <source>360p cannot be used in portrait mode.</source>
        <translation>360p ist im Hochformat nicht verfügbar.</translation>
    </message>
    <message>
        <source>60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be used in portrait mode.</source>
        <translation>60 FPS und 4K können nicht gleichzeitig eingeschaltet werden, und 60 FPS ist im Hochformat nicht verfügbar.</translation>
    </message>
    <message>
        <source>65 and 78 cannot be selected in portrait mode.</source>
        <translation>65 und 78 sind im Hochformat nicht wählbar.</translation>
    </message>
</context>
<context>
    <name>Camera5236ImageProcPage</name>
    <message>
        <source>AI Foucusing</source>
        <translation>KI-Fokus</translation>
    </message>
    <message>
        <source>AI Focusing</source>
        <translation>KI-Fokus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Simple Setup</source>
        <translation>Einfache Einstellung</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Area Metering</source>
        <translation>Bereichsmessung</translation>
    </message>
    <message>
        <source>The global exposure is adjusted according to the average brightness of the frame selection picture.</source>
        <translation>Die Gesamtbelichtung wird an die mittlere Helligkeit des gewählten Bildbereichs angepasst.</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>Gesichtsfokus</translation>
    </message>
    <message>
        <source>v35_focus_on_face_to_clarity</source>
        <translation>Erscheint ein Gesicht, liegt der Fokus des Bildes auf dem Gesicht, und andere Bildbereiche werden unscharf.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Gray Histogram</source>
        <translation>Graustufen-Histogramm</translation>
    </message>
    <message>
        <source>The exposure of the screen is displayed in real time. The abscissa represents the brightness from dark to bright from left to right, and the ordinate represents the number of pixels corresponding to the brightness of the screen.</source>
        <translation>Die Belichtung des Bildes wird in Echtzeit angezeigt. Die Abszisse zeigt die Helligkeit von dunkel (links) nach hell (rechts), die Ordinate die Anzahl der Pixel dieser Helligkeit.</translation>
    </message>
    <message>
        <source>Face Exposure</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>faceae_tooltip</source>
        <translation>Die Belichtung richtet sich nach den Gesichtern im Bild, damit sie gut ausgeleuchtet bleiben.</translation>
    </message>
    <message>
        <source>HDR is mainly used in scenarios with high brightness contrast and a large light ratio, such as when strong sunlight is shining from a window behind you, or when there are bright lights shining behind you. It can help capture more light and dark detail in the picture and reduce overexposure or underexposure to deliver better picture quality in high-contrast scenarios.</source>
        <translation>HDR ist für Szenen mit starkem Helligkeitskontrast gedacht, etwa bei Sonnenlicht aus einem Fenster oder hellen Lampen hinter Ihnen. Es erhält mehr Details in hellen und dunklen Bereichen und verringert Über- und Unterbelichtung.</translation>
    </message>
    <message>
        <source>Note: Using HDR mode may cause changes in brightness and color. Only turn on HDR when needed.</source>
        <translation>Hinweis: Im HDR-Modus können sich Helligkeit und Farben ändern. Schalten Sie HDR nur bei Bedarf ein.</translation>
    </message>
    <message>
        <source>HDR and 4K resolutions cannot be turned on at the same time. It can automatically adjust the resolution to 1080P and turn on HDR for you. Are you sure you want to do this?</source>
        <translation>HDR und 4K können nicht gleichzeitig eingeschaltet werden. Die Auflösung kann automatisch auf 1080P gesetzt und HDR eingeschaltet werden. Möchten Sie das?</translation>
    </message>
    <message>
        <source>HDR and portrait mode cannot be turned on at the same time. Do you want to switch to landscape mode and turn on HDR?</source>
        <translation>HDR und Hochformat können nicht gleichzeitig eingeschaltet werden. Ins Querformat wechseln und HDR einschalten?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>Camera5236SettingView</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
</TS>
