<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
</context>
<context>
    <name>AddHomePage</name>
    <message>
        <source>Add Video Watermark</source>
        <translation>Lägg till vattenstämpel i video</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Lägg till egna vattenstämplar (text eller bild)</translation>
    </message>
</context>
<context>
    <name>AddImagePage</name>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacitet:</translation>
    </message>
</context>
<context>
    <name>AddProcess</name>
    <message>
        <source>No temporary folder for the watermark pictures: %1</source>
        <translation>Ingen tillfällig mapp för vattenstämpelns bilder: %1</translation>
    </message>
</context>
<context>
    <name>AddTextPage</name>
    <message>
        <source>Enter text</source>
        <translation>Ange text</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Teckensnitt:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacitet:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Välj färg</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Tillbaka&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AreaRangeMenu</name>
    <message>
        <source>Start here</source>
        <translation>Börja här</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Sluta här</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Hela videon</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Reconstruct from motion</source>
        <translation>Återskapa från rörelse</translation>
    </message>
    <message>
        <source>Remove transparent logo</source>
        <translation>Ta bort transparent logotyp</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fyll</translation>
    </message>
    <message>
        <source>Blur (fast)</source>
        <translation>Oskärpa (snabb)</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Du kan markera högst 10 områden.</translation>
    </message>
    <message>
        <source>Please add a video!</source>
        <translation>Lägg till en video!</translation>
    </message>
    <message>
        <source>New Features are coming soon...</source>
        <translation>Nya funktioner kommer snart...</translation>
    </message>
    <message>
        <source>No area covers the picture.</source>
        <translation>Inget område täcker bilden.</translation>
    </message>
    <message>
        <source>This image cannot be opened.</source>
        <translation>Bilden kan inte öppnas.</translation>
    </message>
    <message>
        <source>This file cannot be opened as a video.</source>
        <translation>Filen kan inte öppnas som video.</translation>
    </message>
    <message>
        <source>No watermark found</source>
        <translation>Ingen vattenstämpel hittades</translation>
    </message>
</context>
<context>
    <name>BatchSpecs</name>
    <message>
        <source>not a video file</source>
        <translation>inte en videofil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan inte läsas</translation>
    </message>
    <message>
        <source>another picture shape (%1×%2)</source>
        <translation>annan bildform (%1×%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not take these marks and were not queued:</source>
        <translation>
            <numerusform>%n fil kan inte ta emot markeringarna och köades inte:</numerusform>
            <numerusform>%n filer kan inte ta emot markeringarna och köades inte:</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not a photo</source>
        <translation>inte ett foto</translation>
    </message>
</context>
<context>
    <name>CancelProcessMessageBox</name>
    <message>
        <source>The video is being processed. Are you sure you want to cancel?</source>
        <translation>Videon bearbetas. Vill du verkligen avbryta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>check update</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Allt är uppdaterat!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EditAddPage</name>
    <message>
        <source>Add text</source>
        <translation>Lägg till text</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>Add a text or an image, then select it on the video to change it here.</source>
        <translation>Lägg till en text eller en bild och markera den i videon för att ändra den här.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Bildfiler (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen avbryts. 
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>FailedMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>The process failed. Please re-upload the video.</source>
        <translation>Bearbetningen misslyckades. Ladda upp videon igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output folder cannot take the result. Please choose another folder or free some space.</source>
        <translation>Utdatamappen kan inte ta emot resultatet. Välj en annan mapp eller frigör utrymme.</translation>
    </message>
</context>
<context>
    <name>FfmpegJob</name>
    <message>
        <source>The output folder does not accept new files: %1</source>
        <translation>Målmappen tar inte emot nya filer: %1</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit code %1.</source>
        <translation>ffmpeg avslutades med koden %1.</translation>
    </message>
    <message>
        <source>The result could not be read back.</source>
        <translation>Resultatet kunde inte läsas.</translation>
    </message>
    <message>
        <source>The result is shorter than the video (%1 s of %2 s).</source>
        <translation>Resultatet är kortare än videon (%1 s av %2 s).</translation>
    </message>
    <message>
        <source>The result has no sound, although the video has.</source>
        <translation>Resultatet saknar ljud, fast videon har ljud.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Resultatet kunde inte sparas som %1.</translation>
    </message>
</context>
<context>
    <name>FileNotExistsMessageBox</name>
    <message>
        <source>The video has been deleted!
</source>
        <translation>Videon har raderats!
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>Ta bort vattenstämpel från video</translation>
    </message>
    <message>
        <source>Remove watermark from videos with one click</source>
        <translation>Ta bort vattenstämplar från videor med ett klick</translation>
    </message>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Ta bort vattenstämpel från bild</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Ta bort vattenstämplar från bilder med ett klick</translation>
    </message>
    <message>
        <source>Add Image Watermark</source>
        <translation>Lägg till vattenstämpel</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Lägg till egna vattenstämplar (text eller bild)</translation>
    </message>
    <message>
        <source>Add Video Watermark</source>
        <translation>Lägg till vattenstämpel i video</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Lägg till egna vattenstämplar (text eller bild)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation>Bilden %1 kunde inte öppnas: %2</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: the file ends before the picture does.</source>
        <translation>Bilden %1 är skadad: filen tar slut före bilden.</translation>
    </message>
    <message>
        <source>%1 is no JPEG, PNG, WebP, BMP or TIFF picture.</source>
        <translation>%1 är ingen JPEG-, PNG-, WebP-, BMP- eller TIFF-bild.</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2</source>
        <translation>Bilden %1 är skadad: %2</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Bilden kunde inte skrivas: %1</translation>
    </message>
</context>
<context>
    <name>ImageJob</name>
    <message>
        <source>The folder %1 takes no new files.</source>
        <translation>Mappen %1 tar inte emot nya filer.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Resultatet kunde inte sparas som %1.</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>The photo&apos;s details (EXIF, colour profile) could not be written: %1</source>
        <translation>Fotots uppgifter (EXIF, färgprofil) kunde inte skrivas: %1</translation>
    </message>
</context>
<context>
    <name>JobQueuePanel</name>
    <message>
        <source>Queue</source>
        <translation>Kö</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>%1 of %2 ended</source>
        <translation>%1 av %2 klara</translation>
    </message>
</context>
<context>
    <name>JobRowWidget</name>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>JobSpec</name>
    <message>
        <source>Removal</source>
        <translation>Borttagning</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Vattenstämpel</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Remove Video
Watermark</source>
        <translation>Ta bort video-
vattenstämpel</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Add Video
Watermark</source>
        <translation>Lägg till video-
vattenstämpel</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Om oss</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) did not finish last time. Run them again?</source>
        <translation>
            <numerusform>%n jobb blev inte klart förra gången. Köra det igen?</numerusform>
            <numerusform>%n jobb blev inte klara förra gången. Köra dem igen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Kör igen</translation>
    </message>
    <message>
        <source>Forget them</source>
        <translation>Glöm dem</translation>
    </message>
</context>
<context>
    <name>NoOpenerMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>No program on this computer opens this file. Show it in its folder instead?</source>
        <translation>Inget program på den här datorn öppnar filen. Visa den i sin mapp i stället?</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>OutputQualityControl</name>
    <message>
        <source>Same as source</source>
        <translation>Som källan</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Mindre fil</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Förlustfri</translation>
    </message>
    <message>
        <source>Looks like the original, at about its size.</source>
        <translation>Ser ut som originalet, i ungefär samma storlek.</translation>
    </message>
    <message>
        <source>A smaller file; fine detail may soften.</source>
        <translation>Mindre fil; fina detaljer kan mjukas upp.</translation>
    </message>
    <message>
        <source>Every pixel kept, for editing; very large.</source>
        <translation>Varje pixel bevaras, för redigering; mycket stor.</translation>
    </message>
    <message>
        <source>Output quality:</source>
        <translation>Utdatakvalitet:</translation>
    </message>
    <message>
        <source>Keep the source&apos;s codec</source>
        <translation>Behåll källans codec</translation>
    </message>
    <message>
        <source>HEVC videos stay HEVC; others are unaffected.</source>
        <translation>HEVC-videor förblir HEVC; andra påverkas inte.</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Använd grafikkortet</translation>
    </message>
    <message>
        <source>Faster, on this computer&apos;s graphics card.</source>
        <translation>Snabbare, på datorns grafikkort.</translation>
    </message>
</context>
<context>
    <name>PhotoAddPage</name>
    <message>
        <source>Add Image Watermark</source>
        <translation>Lägg till vattenstämpel</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Lägg till egna vattenstämplar (text eller bild)</translation>
    </message>
</context>
<context>
    <name>PhotoRemovePage</name>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Ta bort vattenstämpel från bild</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Ta bort vattenstämplar från bilder med ett klick</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Play / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Spela / Pausa&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Backward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5 s bakåt&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Forward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5 s framåt&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PreviewToggle</name>
    <message>
        <source>Preview result</source>
        <translation>Förhandsgranska resultat</translation>
    </message>
    <message>
        <source>Areas not set to &quot;Blur (fast)&quot; are rebuilt from the pictures before this one.</source>
        <translation>Områden som inte är inställda på ”Oskärpa (snabb)” återskapas från bilderna före denna.</translation>
    </message>
    <message>
        <source>The saved video also uses the pictures after it and studies the whole video.</source>
        <translation>Den sparade videon använder även bilderna efter och analyserar hela videon.</translation>
    </message>
    <message>
        <source>Preparing the rebuilt areas: %1%</source>
        <translation>Förbereder återskapade områden: %1%</translation>
    </message>
</context>
<context>
    <name>QuitProcessMessageBox</name>
    <message>
        <source>Once quit the software, the process will be terminated. Are you sure you want to quit?</source>
        <translation>Om du avslutar programmet avbryts bearbetningen. Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>Ta bort vattenstämpel från video</translation>
    </message>
    <message>
        <source>Remove watermark from video with one click</source>
        <translation>Ta bort vattenstämpeln från videon med ett klick</translation>
    </message>
</context>
<context>
    <name>RemoveSuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully removed.</source>
        <translation>Klart! Vattenstämpeln har tagits bort.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Tillbaka&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Verktyg:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Add an area to remove&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Lägg till område att ta bort&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop search (%1%)</source>
        <translation>Avbryt sökning (%1%)</translation>
    </message>
    <message>
        <source>Find watermark</source>
        <translation>Hitta vattenstämpel</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>SuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully added.</source>
        <translation>Klart! Vattenstämpeln har lagts till.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
</context>
<context>
    <name>TimeLeftEstimate</name>
    <message>
        <source>Almost done</source>
        <translation>Nästan klart</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Cirka %1 s kvar</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Cirka %1 min kvar</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Cirka %1 min %2 s kvar</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>En ny version, %1, finns tillgänglig. Vill du uppdatera nu?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Could not check for updates. Please try again later.</source>
        <translation>Det gick inte att söka efter uppdateringar. Försök igen senare.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>Version %1 is required to keep using %2. Please update now.</source>
        <translation>Version %1 krävs för att fortsätta använda %2. Uppdatera nu.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Allt är uppdaterat!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Hämtar uppdateringar</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Hämtar den nya versionen...</translation>
    </message>
    <message>
        <source>The download did not finish.</source>
        <translation>Nedladdningen slutfördes inte.</translation>
    </message>
    <message>
        <source>Please download the new version from our website.</source>
        <translation>Hämta den nya versionen från vår webbplats.</translation>
    </message>
    <message>
        <source>The download is damaged. Please try again.</source>
        <translation>Nedladdningen är skadad. Försök igen.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att hämta &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>The download is complete. Installing the new version...</source>
        <translation>Nedladdningen är klar. Den nya versionen installeras...</translation>
    </message>
    <message>
        <source>The installer of the new version has been started.</source>
        <translation>Installationsprogrammet för den nya versionen har startats.</translation>
    </message>
    <message>
        <source>The new version has been installed.</source>
        <translation>Den nya versionen har installerats.</translation>
    </message>
    <message>
        <source>The new version could not be installed.</source>
        <translation>Den nya versionen kunde inte installeras.</translation>
    </message>
    <message>
        <source>The new version needs administrator rights to install, and they were not given.</source>
        <translation>Den nya versionen behöver administratörsbehörighet för att installeras, och den gavs inte.</translation>
    </message>
    <message>
        <source>Show the package in its folder</source>
        <translation>Visa paketet i sin mapp</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Videofiler (%1)</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Lägg till fil</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Bildfiler (%1)</translation>
    </message>
</context>
<context>
    <name>VideoWorkflowPage</name>
    <message>
        <source>Change file location</source>
        <translation>Ändra filplats</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Ändra sökväg</translation>
    </message>
    <message>
        <source>Open saved folder</source>
        <translation>Öppna målmappen</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Källmapp</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Change path&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Ändra sökväg&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Open folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Öppna mapp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Bearbetar…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Cancel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Avbryt&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message numerus="yes">
        <source>+ %n more file(s)</source>
        <translation>
            <numerusform>+ %n fil till</numerusform>
            <numerusform>+ %n filer till</numerusform>
        </translation>
    </message>
    <message>
        <source>Start queues these too, with the same marks:</source>
        <translation>Vid start köas även dessa, med samma markeringar:</translation>
    </message>
</context>
</TS>
