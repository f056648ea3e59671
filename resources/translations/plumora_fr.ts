<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Mis à jour : </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Rechercher des mises à jour &gt;</translation>
    </message>
</context>
<context>
    <name>AddHomePage</name>
    <message>
        <source>Add Video Watermark</source>
        <translation>Ajouter un filigrane vidéo</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Ajoutez des filigranes personnalisés (textes ou images)</translation>
    </message>
</context>
<context>
    <name>AddImagePage</name>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>AddProcess</name>
    <message>
        <source>No temporary folder for the watermark pictures: %1</source>
        <translation>Aucun dossier temporaire pour les images du filigrane : %1</translation>
    </message>
</context>
<context>
    <name>AddTextPage</name>
    <message>
        <source>Enter text</source>
        <translation>Saisir le texte</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Retour&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AreaRangeMenu</name>
    <message>
        <source>Start here</source>
        <translation>Commencer ici</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Finir ici</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Toute la vidéo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Reconstruct from motion</source>
        <translation>Reconstruire à partir du mouvement</translation>
    </message>
    <message>
        <source>Remove transparent logo</source>
        <translation>Supprimer un logo transparent</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Blur (fast)</source>
        <translation>Flouter (rapide)</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Vous pouvez sélectionner 10&#xa0;zones au maximum.</translation>
    </message>
    <message>
        <source>Please add a video!</source>
        <translation>Veuillez ajouter une vidéo&#xa0;!</translation>
    </message>
    <message>
        <source>New Features are coming soon...</source>
        <translation>De nouvelles fonctionnalités arrivent bientôt...</translation>
    </message>
    <message>
        <source>No area covers the picture.</source>
        <translation>Aucune zone ne couvre l&apos;image.</translation>
    </message>
    <message>
        <source>This image cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir cette image.</translation>
    </message>
    <message>
        <source>This file cannot be opened as a video.</source>
        <translation>Impossible d&apos;ouvrir ce fichier comme vidéo.</translation>
    </message>
    <message>
        <source>No watermark found</source>
        <translation>Aucun filigrane trouvé</translation>
    </message>
</context>
<context>
    <name>BatchSpecs</name>
    <message>
        <source>not a video file</source>
        <translation>pas un fichier vidéo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>another picture shape (%1×%2)</source>
        <translation>autre format d&apos;image (%1×%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not take these marks and were not queued:</source>
        <translation>
            <numerusform>%n fichier ne peut pas recevoir ces marques et n&apos;a pas été mis en file :</numerusform>
            <numerusform>%n fichiers ne peuvent pas recevoir ces marques et n&apos;ont pas été mis en file :</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not a photo</source>
        <translation>pas une photo</translation>
    </message>
</context>
<context>
    <name>CancelProcessMessageBox</name>
    <message>
        <source>The video is being processed. Are you sure you want to cancel?</source>
        <translation>La vidéo est en cours de traitement. Voulez-vous vraiment annuler&#xa0;?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>check update</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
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
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>Add a text or an image, then select it on the video to change it here.</source>
        <translation>Ajoutez un texte ou une image, puis sélectionnez-le sur la vidéo pour le modifier ici.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Quitter fermera %1 et arrêtera la mise à jour. 
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>FailedMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The process failed. Please re-upload the video.</source>
        <translation>Le traitement a échoué. Veuillez importer la vidéo à nouveau.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output folder cannot take the result. Please choose another folder or free some space.</source>
        <translation>Le dossier de sortie ne peut pas recevoir le résultat. Veuillez choisir un autre dossier ou libérer de l&apos;espace.</translation>
    </message>
</context>
<context>
    <name>FfmpegJob</name>
    <message>
        <source>The output folder does not accept new files: %1</source>
        <translation>Le dossier de destination n&apos;accepte pas de nouveaux fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit code %1.</source>
        <translation>ffmpeg s&apos;est arrêté avec le code %1.</translation>
    </message>
    <message>
        <source>The result could not be read back.</source>
        <translation>Impossible de relire le résultat.</translation>
    </message>
    <message>
        <source>The result is shorter than the video (%1 s of %2 s).</source>
        <translation>Le résultat est plus court que la vidéo (%1&#xa0;s sur %2&#xa0;s).</translation>
    </message>
    <message>
        <source>The result has no sound, although the video has.</source>
        <translation>Le résultat n&apos;a pas de son, alors que la vidéo en a.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Impossible d&apos;enregistrer le résultat sous %1.</translation>
    </message>
</context>
<context>
    <name>FileNotExistsMessageBox</name>
    <message>
        <source>The video has been deleted!
</source>
        <translation>La vidéo a été supprimée&#xa0;!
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
        <translation>Supprimer le filigrane vidéo</translation>
    </message>
    <message>
        <source>Remove watermark from videos with one click</source>
        <translation>Supprimez le filigrane des vidéos en un clic</translation>
    </message>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Supprimer le filigrane d&apos;image</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Supprimez le filigrane des images en un clic</translation>
    </message>
    <message>
        <source>Add Image Watermark</source>
        <translation>Ajouter un filigrane</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Ajoutez vos propres filigranes (texte ou image)</translation>
    </message>
    <message>
        <source>Add Video Watermark</source>
        <translation>Ajouter un filigrane vidéo</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Ajoutez des filigranes personnalisés (textes ou images)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: the file ends before the picture does.</source>
        <translation>L&apos;image %1 est endommagée : le fichier se termine avant l&apos;image.</translation>
    </message>
    <message>
        <source>%1 is no JPEG, PNG, WebP, BMP or TIFF picture.</source>
        <translation>%1 n&apos;est pas une image JPEG, PNG, WebP, BMP ou TIFF.</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2</source>
        <translation>L&apos;image %1 est endommagée : %2</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Impossible d&apos;écrire l&apos;image : %1</translation>
    </message>
</context>
<context>
    <name>ImageJob</name>
    <message>
        <source>The folder %1 takes no new files.</source>
        <translation>Le dossier %1 n&apos;accepte pas de nouveaux fichiers.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Impossible d&apos;enregistrer le résultat sous %1.</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>The photo&apos;s details (EXIF, colour profile) could not be written: %1</source>
        <translation>Impossible d&apos;écrire les informations de la photo (EXIF, profil de couleur) : %1</translation>
    </message>
</context>
<context>
    <name>JobQueuePanel</name>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>%1 of %2 ended</source>
        <translation>%1 sur %2 terminés</translation>
    </message>
</context>
<context>
    <name>JobRowWidget</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>JobSpec</name>
    <message>
        <source>Removal</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Remove Video
Watermark</source>
        <translation>Supprimer le
filigrane vidéo</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Video
Watermark</source>
        <translation>Ajouter un
filigrane vidéo</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) did not finish last time. Run them again?</source>
        <translation>
            <numerusform>%n tâche n&apos;a pas abouti la dernière fois. La relancer ?</numerusform>
            <numerusform>%n tâches n&apos;ont pas abouti la dernière fois. Les relancer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Forget them</source>
        <translation>Oublier</translation>
    </message>
</context>
<context>
    <name>NoOpenerMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No program on this computer opens this file. Show it in its folder instead?</source>
        <translation>Aucun programme de cet ordinateur n&apos;ouvre ce fichier. L&apos;afficher plutôt dans son dossier ?</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OutputQualityControl</name>
    <message>
        <source>Same as source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Fichier plus léger</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>Looks like the original, at about its size.</source>
        <translation>Aspect de l&apos;original, à taille comparable.</translation>
    </message>
    <message>
        <source>A smaller file; fine detail may soften.</source>
        <translation>Fichier plus léger ; les fins détails peuvent s&apos;adoucir.</translation>
    </message>
    <message>
        <source>Every pixel kept, for editing; very large.</source>
        <translation>Chaque pixel conservé, pour le montage ; très volumineux.</translation>
    </message>
    <message>
        <source>Output quality:</source>
        <translation>Qualité de sortie :</translation>
    </message>
    <message>
        <source>Keep the source&apos;s codec</source>
        <translation>Garder le codec de la source</translation>
    </message>
    <message>
        <source>HEVC videos stay HEVC; others are unaffected.</source>
        <translation>Les vidéos HEVC restent en HEVC ; les autres ne changent pas.</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Utiliser la carte graphique</translation>
    </message>
    <message>
        <source>Faster, on this computer&apos;s graphics card.</source>
        <translation>Plus rapide, sur la carte graphique de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>PhotoAddPage</name>
    <message>
        <source>Add Image Watermark</source>
        <translation>Ajouter un filigrane</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Ajoutez vos propres filigranes (texte ou image)</translation>
    </message>
</context>
<context>
    <name>PhotoRemovePage</name>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Supprimer le filigrane d&apos;image</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Supprimez le filigrane des images en un clic</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Play / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Lecture / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Backward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Reculer de 5 s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Forward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Avancer de 5 s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PreviewToggle</name>
    <message>
        <source>Preview result</source>
        <translation>Aperçu du résultat</translation>
    </message>
    <message>
        <source>Areas not set to &quot;Blur (fast)&quot; are rebuilt from the pictures before this one.</source>
        <translation>Les zones non réglées sur «&#xa0;Flouter (rapide)&#xa0;» sont reconstruites à partir des images précédentes.</translation>
    </message>
    <message>
        <source>The saved video also uses the pictures after it and studies the whole video.</source>
        <translation>La vidéo enregistrée utilise aussi les images suivantes et analyse toute la vidéo.</translation>
    </message>
    <message>
        <source>Preparing the rebuilt areas: %1%</source>
        <translation>Préparation des zones reconstruites&#xa0;: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>QuitProcessMessageBox</name>
    <message>
        <source>Once quit the software, the process will be terminated. Are you sure you want to quit?</source>
        <translation>Si vous quittez le logiciel, le traitement sera interrompu. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>Supprimer le filigrane vidéo</translation>
    </message>
    <message>
        <source>Remove watermark from video with one click</source>
        <translation>Supprimez le filigrane de la vidéo en un clic</translation>
    </message>
</context>
<context>
    <name>RemoveSuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully removed.</source>
        <translation>Bravo&#xa0;! Le filigrane a bien été supprimé.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Retour&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Outil&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Add an area to remove&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Ajouter une zone à supprimer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop search (%1%)</source>
        <translation>Arrêter la recherche (%1%)</translation>
    </message>
    <message>
        <source>Find watermark</source>
        <translation>Trouver le filigrane</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>SuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully added.</source>
        <translation>Bravo&#xa0;! Le filigrane a bien été ajouté.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>TimeLeftEstimate</name>
    <message>
        <source>Almost done</source>
        <translation>Presque terminé</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Environ %1 s restantes</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Environ %1 min restantes</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Environ %1 min %2 s restantes</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous disposez de la dernière version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>La nouvelle version %1 est disponible. Mettre à jour maintenant ?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Could not check for updates. Please try again later.</source>
        <translation>Impossible de rechercher des mises à jour. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>Version %1 is required to keep using %2. Please update now.</source>
        <translation>La version %1 est requise pour continuer à utiliser %2. Veuillez mettre à jour.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous disposez de la dernière version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Téléchargement de la nouvelle version...</translation>
    </message>
    <message>
        <source>The download did not finish.</source>
        <translation>Le téléchargement n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>Please download the new version from our website.</source>
        <translation>Veuillez télécharger la nouvelle version sur notre site web.</translation>
    </message>
    <message>
        <source>The download is damaged. Please try again.</source>
        <translation>Le téléchargement est endommagé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>En arrière-plan</translation>
    </message>
    <message>
        <source>The download is complete. Installing the new version...</source>
        <translation>Le téléchargement est terminé. Installation de la nouvelle version...</translation>
    </message>
    <message>
        <source>The installer of the new version has been started.</source>
        <translation>Le programme d&apos;installation de la nouvelle version a été lancé.</translation>
    </message>
    <message>
        <source>The new version has been installed.</source>
        <translation>La nouvelle version a été installée.</translation>
    </message>
    <message>
        <source>The new version could not be installed.</source>
        <translation>La nouvelle version n&apos;a pas pu être installée.</translation>
    </message>
    <message>
        <source>The new version needs administrator rights to install, and they were not given.</source>
        <translation>L&apos;installation de la nouvelle version nécessite des droits d&apos;administrateur, qui n&apos;ont pas été accordés.</translation>
    </message>
    <message>
        <source>Show the package in its folder</source>
        <translation>Afficher le paquet dans son dossier</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Fichiers vidéo (%1)</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Ajouter un fichier</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Fichiers image (%1)</translation>
    </message>
</context>
<context>
    <name>VideoWorkflowPage</name>
    <message>
        <source>Change file location</source>
        <translation>Modifier l&apos;emplacement</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Modifier le chemin</translation>
    </message>
    <message>
        <source>Open saved folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Change path&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Modifier le chemin&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Open folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Ouvrir le dossier&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Cancel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Annuler&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message numerus="yes">
        <source>+ %n more file(s)</source>
        <translation>
            <numerusform>+ %n autre fichier</numerusform>
            <numerusform>+ %n autres fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Start queues these too, with the same marks:</source>
        <translation>Au démarrage, ceux-ci sont aussi mis en file, avec les mêmes marques :</translation>
    </message>
</context>
</TS>
