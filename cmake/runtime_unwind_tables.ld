/* Added to the linker's own script (INSERT keeps it). The deliverables throw
   nothing and are compiled without unwinding tables, so those that the
   runtime's objects bring are never read: they go. crtbegin's and crtend's
   stay, since crtbegin hands the start of the list to the unwinder of a
   shared runtime in the process and crtend ends the list. */
SECTIONS
{
  /DISCARD/ : { EXCLUDE_FILE(*crtbegin.o *crtend.o) *(.eh_frame*) }
}
INSERT BEFORE .eh_frame;
