~Version
 VERS. 3.0 : LAS Version
 WRAP. NO :
 DLM . TAB : delimiter
~Well
 NULL. -999.25 : NULL
~Curve
 TRACK
 Survey
 DEPT.ft : depth
 INCL.deg : inclination
~Ascii
#	TRACK	Survey	DEPTH	INCL	VS	DLS
	1	1	102.64	19.61	-517.79	2.27
	1	1	294.69	9.59	-211.19	0.38
